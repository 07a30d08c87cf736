#include "engine/ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

void Image::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Image::BuildMesh(UiMesh& mesh) {
    const RectTransform* rect = Rect();
    if (rect == nullptr) return;
    engine::Rect area = rect->LocalRect();
    glm::vec2 uvMin = sprite.uvMin;
    glm::vec2 uvMax = sprite.uvMax;
    if (type == ImageType::Filled) {
        if (fillAmount <= 0.0f) return;
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float keptSize = area.Size()[axis] * fillAmount;
        const float keptUv = (uvMax[axis] - uvMin[axis]) * fillAmount;
        if (fillOrigin == 0) {
            area.max[axis] = area.min[axis] + keptSize;
            uvMax[axis] = uvMin[axis] + keptUv;
        } else {
            area.min[axis] = area.max[axis] - keptSize;
            uvMin[axis] = uvMax[axis] - keptUv;
        }
    }
    mesh.SetQuad(area.min, area.max, uvMin, uvMax, color);
}

void Image::Load(const nlohmann::json& properties) {
    Graphic::Load(properties);
    if (const auto found = properties.find("sprite"); found != properties.end() && found->is_object()) {
        sprite.atlas = found->value("atlas", std::string());
        sprite.name = found->value("name", std::string());
    }
    if (properties.value("imageType", std::string()) == "Filled") type = ImageType::Filled;
    if (properties.value("fillMethod", std::string()) == "Vertical") fillMethod = FillMethod::Vertical;
    fillOrigin = properties.value("fillOrigin", fillOrigin);
    SetFillAmount(properties.value("fillAmount", fillAmount));
}

void Image::Describe(nlohmann::json& summary) const {
    Graphic::Describe(summary);
    summary["sprite"] =
        sprite.IsSet() ? nlohmann::json{{"atlas", sprite.atlas}, {"name", sprite.name}} : nlohmann::json();
    if (type == ImageType::Filled) {
        summary["fillMethod"] = fillMethod == FillMethod::Horizontal ? "Horizontal" : "Vertical";
        summary["fillAmount"] = fillAmount;
    }
}

}  // namespace engine
