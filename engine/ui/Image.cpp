/*
 * Turns a sprite and its rectangle into mesh geometry: a single quad or a nine-slice grid, either
 * of them cut to a fraction for a filled image. BuildMesh picks the shape from the type and the
 * sprite's borders, and leaves the grid to BuildSliced. Load sets the choices it works from, and
 * Describe reports them.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

void Image::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

// Requires HasBorder() to be true, as both callers check, because the sprite's size is a divisor
// below.
void Image::BuildSliced(UiMesh& mesh, const engine::Rect& area) const {
    const glm::vec2 size = area.Size();
    // Borders keep one canvas unit per sprite pixel, shrunk evenly when the rectangle is too small for them.
    glm::vec2 low(sprite.border.x, sprite.border.y);
    glm::vec2 high(sprite.border.z, sprite.border.w);
    // Each axis shrinks by itself: borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15
    // and 5, whatever the height does.
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        if (both > size[axis] && both > 0.0f) {
            const float shrink = std::max(size[axis], 0.0f) / both;
            low[axis] *= shrink;
            high[axis] *= shrink;
        }
    }
    const glm::vec2 uvPerPixel = (sprite.uvMax - sprite.uvMin) / sprite.size;
    // Taken from the unshrunk borders, so a squeezed corner still shows its whole piece of the
    // texture, only smaller.
    const glm::vec2 uvLow = sprite.uvMin + glm::vec2(sprite.border.x, sprite.border.y) * uvPerPixel;
    const glm::vec2 uvHigh = sprite.uvMax - glm::vec2(sprite.border.z, sprite.border.w) * uvPerPixel;
    const float xs[4] = {area.min.x, area.min.x + low.x, area.max.x - high.x, area.max.x};
    const float ys[4] = {area.min.y, area.min.y + low.y, area.max.y - high.y, area.max.y};
    const float us[4] = {sprite.uvMin.x, uvLow.x, uvHigh.x, sprite.uvMax.x};
    const float vs[4] = {sprite.uvMin.y, uvLow.y, uvHigh.y, sprite.uvMax.y};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            mesh.vertices.push_back({{xs[column], ys[row]}, {us[column], vs[row]}, color});
    }
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t column = 0; column < 3; ++column) {
            // Vertices lie four to a row, bottom row first, so corner + 4 is the one above and
            // corner + 1 the one to the right; the last cell runs from 10 to 15.
            const uint32_t corner = row * 4 + column;
            mesh.AddTriangle(corner, corner + 4, corner + 5);
            mesh.AddTriangle(corner + 5, corner + 1, corner);
        }
    }
}

void Image::BuildMesh(UiMesh& mesh) {
    const RectTransform* rect = Rect();
    if (rect == nullptr) return;
    engine::Rect area = rect->LocalRect();
    if (type == ImageType::Sliced && sprite.HasBorder()) {
        BuildSliced(mesh, area);
        return;
    }
    glm::vec2 uvMin = sprite.uvMin;
    glm::vec2 uvMax = sprite.uvMax;
    if (type == ImageType::Filled) {
        if (fillAmount <= 0.0f) return;
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float keptSize = area.Size()[axis] * fillAmount;
        const float keptUv = (uvMax[axis] - uvMin[axis]) * fillAmount;
        // With a width of 200 and a fill of 0.25, origin 0 keeps the first 50 units and a quarter
        // of the texture; any other value keeps the last 50.
        if (fillOrigin == 0) {
            area.max[axis] = area.min[axis] + keptSize;
            uvMax[axis] = uvMin[axis] + keptUv;
        } else {
            area.min[axis] = area.max[axis] - keptSize;
            uvMin[axis] = uvMax[axis] - keptUv;
        }
        // A bar with rounded ends keeps them: the kept part is nine-sliced instead of its texture cut.
        if (sprite.HasBorder()) {
            // BuildSliced reads the sprite's own texture rectangle, so the UVs cut above matter
            // only to the plain quad.
            BuildSliced(mesh, area);
            return;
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
    const std::string imageType = properties.value("imageType", std::string());
    // Any other name, or none, leaves the type as it was.
    if (imageType == "Filled") type = ImageType::Filled;
    if (imageType == "Sliced") type = ImageType::Sliced;
    if (properties.value("fillMethod", std::string()) == "Vertical") fillMethod = FillMethod::Vertical;
    fillOrigin = properties.value("fillOrigin", fillOrigin);
    SetFillAmount(properties.value("fillAmount", fillAmount));
}

void Image::Describe(nlohmann::json& summary) const {
    Graphic::Describe(summary);
    summary["sprite"] =
        sprite.IsSet() ? nlohmann::json{{"atlas", sprite.atlas}, {"name", sprite.name}} : nlohmann::json();
    // A simple image gets no type entry; a filled one shows by its fill entries.
    if (type == ImageType::Sliced) summary["imageType"] = "Sliced";
    if (type == ImageType::Filled) {
        summary["fillMethod"] = fillMethod == FillMethod::Horizontal ? "Horizontal" : "Vertical";
        summary["fillAmount"] = fillAmount;
    }
}

}  // namespace engine
