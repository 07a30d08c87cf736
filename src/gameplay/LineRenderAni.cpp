/*
 * Animates a chain of points drawn by a LineRenderer. Load must come before OnStarted, which sizes
 * the chain from the loaded length and lays it out straight. After that OnFrame pins point 0 to
 * the object and pulls each later point toward a place one step beyond its predecessor, with sway
 * and jitter turned into the line's direction.
 */
#include "src/gameplay/LineRenderAni.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace lumatrek {

namespace {

constexpr glm::vec3 forwardAxis{0.0f, 0.0f, 1.0f};
// A sway speed of zero would freeze the streak; it creeps at this speed instead.
constexpr float slowestSway = 0.001f;

// A vector is taken whole or not at all: [1, 2] or an array holding a string gives the fallback,
// here the field's present value.
glm::vec3 ReadVector(const nlohmann::json& properties, const char* key, const glm::vec3& fallback) {
    const auto found = properties.find(key);
    if (found == properties.end() || !found->is_array() || found->size() != 3) return fallback;
    for (const nlohmann::json& each : *found)
        if (!each.is_number()) return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

}  // namespace

void LineRenderAni::Load(const nlohmann::json& properties) {
    // A missing key keeps the field's present value, but json::value throws when the stored type
    // cannot be converted.
    lengthOfLineRenderer = properties.value("lengthOfLineRenderer", lengthOfLineRenderer);
    DingDian = ReadVector(properties, "DingDian", DingDian);
    SuiJi = ReadVector(properties, "SuiJi", SuiJi);
    PingPong = ReadVector(properties, "PingPong", PingPong);
    GenSuiSpeed = properties.value("GenSuiSpeed", GenSuiSpeed);
    RaoDongSpeed = properties.value("RaoDongSpeed", RaoDongSpeed);
    Follow = properties.value("Follow", Follow);
    DingDianJuli = properties.value("DingDianJuli", DingDianJuli);
}

void LineRenderAni::Describe(nlohmann::json& summary) const {
    summary["points"] = posDian.size();
}

void LineRenderAni::OnStarted() {
    // One point would make count - 1 zero in the division below. Returning here leaves posDian
    // empty, which OnFrame checks.
    if (lengthOfLineRenderer < 2) {
        engine::Engine::Current().GetLog().Error("a streak needs two points or more, and has too few on " +
                                                 Owner().Name());
        return;
    }
    lineR = Owner().Get<engine::LineRenderer>();
    if (lineR == nullptr) lineR = &Owner().Add<engine::LineRenderer>();
    const int count = lengthOfLineRenderer;
    const glm::vec3 start = OwnerTransform().WorldPosition();
    posDian.assign(static_cast<size_t>(count), start);
    lineR->SetPositionCount(count);
    for (int j = 0; j < count; ++j) {
        // Spreads the points evenly from the object to the end: of 5 points, number 2 lies halfway
        // and number 4 exactly on the end.
        posDian[static_cast<size_t>(j)] =
            start + DingDian * static_cast<float>(j) / static_cast<float>(count - 1);
        lineR->SetPosition(j, posDian[static_cast<size_t>(j)]);
    }
}

void LineRenderAni::DingDianGenSui() {
    // Overwrites the loaded end point, so with Follow set the template's DingDian shapes only the
    // first layout.
    DingDian = glm::normalize(OwnerTransform().WorldRotation() * forwardAxis) * DingDianJuli;
}

glm::quat LineRenderAni::LineTurn() const {
    // The end point is an offset from the head, so it is the line's direction wherever the object stands.
    const float length = glm::length(DingDian);
    // No direction can be drawn from a zero offset; the identity avoids dividing by zero.
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::rotation(forwardAxis, DingDian / length);
}

glm::vec3 LineRenderAni::PingPongPianYi(int i) {
    if (RaoDongSpeed == 0.0f) RaoDongSpeed = slowestSway;
    const float time = engine::Engine::Current().GetClock().GameTime();
    // The index shifts the phase by one radian per point, so neighbours swing out of step and a
    // wave runs along the line.
    const float s = std::sin(time * RaoDongSpeed + static_cast<float>(i));
    return LineTurn() * (PingPong * s);
}

glm::vec3 LineRenderAni::SuiJiPianYi() {
    engine::Random& random = engine::Engine::Current().GetRandom();
    // A negative amplitude would turn the bounds of Range around.
    const glm::vec3 amplitude = glm::abs(SuiJi);
    const glm::vec3 offset(random.Range(-amplitude.x, amplitude.x), random.Range(-amplitude.y, amplitude.y),
                           random.Range(-amplitude.z, amplitude.z));
    return LineTurn() * offset;
}

void LineRenderAni::OnFrame() {
    if (lineR == nullptr || posDian.size() < 2) return;
    if (Follow) DingDianGenSui();
    posDian[0] = OwnerTransform().WorldPosition();
    lineR->SetPosition(0, posDian[0]);
    // The share of the gap closed in this frame: 0.02 seconds at speed 3 gives 0.06. A long frame
    // of 0.5 seconds would give 1.5 and overshoot, so it is held at 1.
    const float pull =
        std::clamp(engine::Engine::Current().GetClock().FrameDelta() * GenSuiSpeed, 0.0f, 1.0f);
    const float steps = static_cast<float>(posDian.size() - 1);
    for (size_t i = 1; i < posDian.size(); ++i) {
        const int index = static_cast<int>(i);
        // Point i - 1 has already moved in this frame, so the loop must run outward from the
        // object.
        const glm::vec3 target = posDian[i - 1] + DingDian / steps + PingPongPianYi(index);
        posDian[i] += (target - posDian[i]) * pull;
        // Added after the pull, so the jitter is not scaled by frame time; it stays in the stored
        // point and passes on to the next target.
        posDian[i] += SuiJiPianYi();
        lineR->SetPosition(index, posDian[i]);
    }
}

}  // namespace lumatrek
