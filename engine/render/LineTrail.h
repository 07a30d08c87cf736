// A trail behind a moving object: the world positions it passed during the last `time` seconds of game
// time, at least `minDistance` apart, oldest first. Width and colours are for the platform renderer. A
// trail that is deactivated forgets its points, so it never draws a streak across a jump.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace engine {

class LineTrail final : public Component {
public:
    static constexpr std::string_view typeName = "LineTrail";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    LineTrail() : Component(FrameHook::LateFrame) {}

    [[nodiscard]] const std::vector<glm::vec3>& Points() const { return points; }
    void Clear();

    float time = 0.35f;
    float minDistance = 0.1f;
    float width = 0.25f;
    // At the object (newest point) and at the tail (oldest); a template without "endColor" fades "color"
    // out.
    glm::vec4 color{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};

    // "time", "minDistance", "width", "color", "endColor".
    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    std::vector<glm::vec3> points;
    // Game time at which each point was passed.
    std::vector<float> times;
};

}  // namespace engine
