// Scales a user-interface canvas to the screen: a reference resolution and how much the width or the
// height decides the scale (0: width, 1: height, in between: a blend in log space). Keeps its object's
// rectangle sized to the screen in canvas units.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    CanvasScaler() : Component(FrameHook::LateFrame) {}
    static constexpr std::string_view typeName = "CanvasScaler";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a screen of the given size.
    [[nodiscard]] float ScaleFactor(float screenWidth, float screenHeight) const;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnCreated() override;
    void OnLateFrame() override;
};

}  // namespace engine
