// Opacity of a whole subtree, and whether the pointer's hit test may see into it.
#pragma once

#include <string_view>

#include "engine/object/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    static constexpr std::string_view typeName = "CanvasGroup";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    float alpha = 1.0f;
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups at and above `object`.
    [[nodiscard]] static float EffectiveAlpha(const class SceneObject& object);

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;
};

}  // namespace engine
