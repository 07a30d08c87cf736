/*
 * Drives a particle item through whole engine frames and compares each particle's position with
 * the octahedron vertex of the same index. The fixture puts the mesh renderer, the particle system
 * and the item on one moved and scaled object, and the tests then change the item and system
 * through raw pointers into that scene. Three phases are covered: holding the shape, bursting
 * after a key press, and being emitted again after the particles have died. A separate test leaves
 * out the mesh and the system and listens to the log instead.
 */
#include "src/core/ParticleItem.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

namespace {

using lumatrek::ParticleItem;

class ParticleItemTest : public ::testing::Test {
protected:
    ParticleItemTest() {
        engine::SceneObject& object = engine.GetScene().Create("Shape");
        object.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        object.GetTransform().SetLocalScale(glm::vec3(2.0f));
        object.Add<engine::MeshRenderer>().SetMesh(engine::PrimitiveMesh::Octahedron);
        system = &object.Add<engine::ParticleSystem>();
        // A hundred seconds outlasts the burst test, so no particle expires between two snapshots;
        // the re-emission test shortens it.
        system->lifetime = {100.0f, 100.0f};
        system->speed = {5.0f, 5.0f};
        item = &object.Add<ParticleItem>();
        vertices = engine::BuildPrimitive(engine::PrimitiveMesh::Octahedron).positions;
    }
    void Tick() { engine.Tick(1.0 / 90.0); }
    // Scale comes before translation, as in the object's transform: a vertex at (1, 0, 0) would be
    // expected at (3, 2, 3).
    [[nodiscard]] glm::vec3 World(size_t i) const { return glm::vec3(1.0f, 2.0f, 3.0f) + vertices[i] * 2.0f; }

    engine::Engine engine;
    engine::ParticleSystem* system = nullptr;
    ParticleItem* item = nullptr;
    std::vector<glm::vec3> vertices;
};

TEST_F(ParticleItemTest, ParticlesHoldTheMeshShapeUntilTheSpaceKeyBurstsThemOutwards) {
    Tick();
    ASSERT_EQ(system->MaxParticles(), static_cast<int>(vertices.size()));
    ASSERT_EQ(system->Particles().size(), vertices.size());
    for (int frame = 0; frame < 3; ++frame) {
        for (size_t i = 0; i < vertices.size(); ++i)
            EXPECT_NEAR(glm::distance(system->Particles()[i].position, World(i)), 0.0f, 1e-5f) << i;
        Tick();
    }
    engine.Keys().Press("Space");
    Tick();
    ASSERT_TRUE(item->playEffect);
    item->m_Drift = 0.5f;
    Tick();
    // Each particle stepped on from where the last frame left it, by its vertex times the drift.
    const std::vector<engine::ParticleSystem::Particle> before = system->Particles();
    Tick();
    const float step = 1.0f / 90.0f * 5.0f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 moved = system->Particles()[i].position - before[i].position;
        // Vertex times the object's scale of 2 times the drift of 0.5, so the expected step per
        // frame equals the vertex itself.
        const glm::vec3 outward = vertices[i] * 2.0f * 0.5f;
        // The system's own speed adds at most one frame's flight to the burst.
        EXPECT_NEAR(glm::distance(moved, outward), 0.0f, step + 1e-4f) << i;
        EXPECT_GT(glm::dot(moved, vertices[i]), 0.0f) << i;
    }
}

TEST_F(ParticleItemTest, EveryHundredTwentiethFrameTheShapeIsEmittedAfresh) {
    // Particles die young, so only a re-emission keeps the shape filled.
    system->lifetime = {0.5f, 0.5f};
    // 101 frames are about 1.12 s, well past the half-second lifetime but short of frame 120. The
    // 25 further frames reach 126, so the new particles are still young when checked.
    for (int frame = 0; frame < 101; ++frame) Tick();
    EXPECT_TRUE(system->Particles().empty()) << "the first emission has lived out its half second";
    for (int frame = 0; frame < 25; ++frame) Tick();
    ASSERT_EQ(system->Particles().size(), vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        EXPECT_NEAR(glm::distance(system->Particles()[i].position, World(i)), 0.0f, 1e-5f) << i;
}

TEST(ParticleItemAloneTest, WithoutAMeshOrASystemItSaysSoAndStaysStill) {
    engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    std::vector<std::string> errors;
    const int id = engine.GetLog().AddListener([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    engine.GetScene().Create("Lonely").Add<ParticleItem>();
    engine.Tick(1.0 / 90.0);
    engine.Keys().Press("Space");
    engine.Tick(1.0 / 90.0);
    // The listener writes to a local vector that is destroyed before the engine, so it has to go
    // first.
    engine.GetLog().RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "the particle item needs a particle system and a mesh on Lonely");
}

}  // namespace
