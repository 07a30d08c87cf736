/*
 * Puts one particle on each vertex position of the object's mesh and keeps them there as the
 * object moves, emitting a fresh set at intervals. Once the burst key sets playEffect, the refresh
 * stops and the particles drift outwards instead.
 */
#include "src/core/ParticleItem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

namespace lumatrek {

void ParticleItem::Load(const nlohmann::json& properties) {
    // Keeps the current drift when the key is absent.
    m_Drift = properties.value("drift", m_Drift);
}

void ParticleItem::OnStarted() {
    m_System = Owner().Get<engine::ParticleSystem>();
    const engine::MeshRenderer* mesh = Owner().Get<engine::MeshRenderer>();
    engine::Log& log = engine::Engine::Current().GetLog();
    if (m_System == nullptr || mesh == nullptr) {
        log.Error("the particle item needs a particle system and a mesh on " + Owner().Name());
        return;
    }
    posArr = engine::BuildPrimitive(mesh->Mesh()).positions;
    // The limit must hold one particle per position before Emit asks for that many.
    m_System->SetMaxParticles(static_cast<int>(posArr.size()));
    Emit();
}

void ParticleItem::Emit() {
    m_System->Emit(static_cast<int>(posArr.size()));
}

void ParticleItem::OnLateFrame() {
    if (m_System == nullptr) return;
    engine::Engine& engine = engine::Engine::Current();
    if (engine.Keys().PressedThisFrame(burstKey)) playEffect = true;
    const engine::Transform& transform = OwnerTransform();
    if (!playEffect) {
        if (++frameCount % refreshFrames == 0) {
            m_System->Stop();
            m_System->Clear();
            Emit();
            m_System->Play();
        }
    }
    m_Particles = m_System->EditParticles();
    // The system may hold fewer particles than there are positions, so the pairing stops at the
    // shorter list.
    const size_t count = std::min(m_Particles.size(), posArr.size());
    for (size_t i = 0; i < count; ++i) {
        engine::ParticleSystem::Particle& particle = m_Particles[i];
        // Subtracting the world centre leaves only the offset: with the object at (5, 0, 0),
        // unrotated and unscaled, vertex (1, 0, 0) gives a step of (1, 0, 0) times m_Drift. The
        // step is added once per frame and not scaled by frame time.
        if (playEffect) {
            // Outwards from the centre: each vertex position is the direction and the step of its particle.
            particle.position +=
                glm::vec3(transform.PointToWorld(posArr[i]) - transform.PointToWorld(glm::vec3(0.0f))) *
                m_Drift;
        } else {
            particle.position = transform.PointToWorld(posArr[i]);
        }
    }
}

}  // namespace lumatrek
