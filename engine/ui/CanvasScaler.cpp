/*
 * Computes the canvas scale and refits the owner's rectangle on creation and in every late frame,
 * so a changed screen size or setting is picked up without any notification. FitCanvas calls back
 * into ScaleFactor for the scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/CanvasLayout.h"

namespace engine {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f) {
        return 1.0f;
    }
    // Blending logarithms lets opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give 1 and -1, so the scale is 1, where a plain average would give 1.25.
    const float widthLog = std::log2(screenWidth / referenceResolution.x);
    const float heightLog = std::log2(screenHeight / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

void CanvasScaler::OnCreated() {
    FitCanvas(Owner(), Engine::Current().App().Screen());
}

void CanvasScaler::OnLateFrame() {
    FitCanvas(Owner(), Engine::Current().App().Screen());
}

void CanvasScaler::Load(const nlohmann::json& properties) {
    // A value without exactly two elements leaves the resolution as it was.
    if (const auto found = properties.find("referenceResolution");
        found != properties.end() && found->size() == 2) {
        referenceResolution = {(*found)[0].get<float>(), (*found)[1].get<float>()};
    }
    matchWidthOrHeight = properties.value("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::Describe(nlohmann::json& summary) const {
    summary["matchWidthOrHeight"] = matchWidthOrHeight;
    summary["referenceResolution"] = {referenceResolution.x, referenceResolution.y};
}

}  // namespace engine
