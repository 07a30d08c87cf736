// A particle effect shaped like a mesh: the particles of the object's particle system sit on the vertices
// of the object's mesh, re-emitted every two seconds' worth of frames, until the space key makes them
// burst outwards from the mesh's centre.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/render/ParticleSystem.h"

namespace lumatrek {

class ParticleItem final : public engine::Component {
public:
    static constexpr std::string_view typeName = "ParticleItem";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    ParticleItem() : Component(engine::FrameHook::LateFrame) {}

    // The key that starts the burst.
    static constexpr std::string_view burstKey = "Space";
    // Frames between two re-emissions while the particles hold the mesh's shape.
    static constexpr int32_t refreshFrames = 120;

    engine::ParticleSystem* m_System = nullptr;
    // The system's live particles, as placed this frame.
    std::span<engine::ParticleSystem::Particle> m_Particles;
    // Burst distance per frame, in vertex positions.
    float m_Drift = 100.0f;
    // The mesh's vertex positions in the object's space.
    std::vector<glm::vec3> posArr;
    int32_t frameCount = 0;
    bool playEffect = false;

    // "drift" (m_Drift).
    void Load(const nlohmann::json& properties) override;

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void Emit();
};

}  // namespace lumatrek
