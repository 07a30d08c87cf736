// A lightning- or whip-like streak between the object and an end point: every point of the line follows its
// neighbour nearer the object, swinging side to side and trembling a little. Its tuning is read from the
// template that carries it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/object/Component.h"
#include "engine/render/LineRenderer.h"

namespace lumatrek {

class LineRenderAni final : public engine::Component {
public:
    static constexpr std::string_view typeName = "LineRenderAni";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    LineRenderAni() : Component(engine::FrameHook::Frame) {}

    int32_t lengthOfLineRenderer = 20;
    glm::vec3 DingDian{0.0f};
    glm::vec3 SuiJi{0.0f};
    glm::vec3 PingPong{0.0f};
    float GenSuiSpeed = 3.0f;
    float RaoDongSpeed = 0.1f;
    bool Follow = false;
    float DingDianJuli = 1.0f;
    engine::LineRenderer* lineR = nullptr;
    std::vector<glm::vec3> posDian;

    // The end point along the object's forward axis, DingDianJuli away.
    void DingDianGenSui();
    // The sway of point i at this moment.
    [[nodiscard]] glm::vec3 PingPongPianYi(int i);
    // A random jitter within SuiJi.
    [[nodiscard]] glm::vec3 SuiJiPianYi();

    // The fields above by name; vectors as [x, y, z].
    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    // The turn from the forward axis onto the line's direction, which the sway and jitter follow.
    [[nodiscard]] glm::quat LineTurn() const;
};

}  // namespace lumatrek
