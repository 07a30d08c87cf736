/*
 * Multiplies opacity up the parent chain, so nested groups dim each other: 0.5 inside 0.5 gives
 * 0.25. Clamping happens during that walk and not on load, so the stored and described alpha may
 * lie outside 0..1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/SceneObject.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    for (const Transform* each = &object.GetTransform(); each != nullptr; each = each->Parent()) {
        for (const CanvasGroup* group : each->Owner().GetAll<CanvasGroup>()) {
            if (group->IsEnabled()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        }
    }
    return alpha;
}

void CanvasGroup::Load(const nlohmann::json& properties) {
    alpha = properties.value("alpha", alpha);
    blocksRaycasts = properties.value("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Describe(nlohmann::json& summary) const {
    summary["alpha"] = alpha;
    summary["blocksRaycasts"] = blocksRaycasts;
}

}  // namespace engine
