/*
 * Runs particle systems through ticks of fixed length and checks how many particles live, where
 * they are and what colour they have. Play emits the burst at once; ticks then emit by rate, move
 * and age the particles and end or repeat the cycle. Emitting and playing are separate states: a
 * stopped system still plays until its last particle dies. The random numbers come from the
 * engine's effects generator, kept apart from the game's own. Further tests cover template
 * properties, emission shapes, activation and listing the systems of a subtree.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "RenderFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public testsupport::RenderFixture {
protected:
    // A system on a new object, emitting straight up at speed 0 unless a test says otherwise.
    ParticleSystem& Make(const std::string& name = "Fx") {
        ParticleSystem& system = engine.GetScene().Create(name).Add<ParticleSystem>();
        // With no speed and no radius a particle starts exactly at the emitter, and only gravity
        // can move it.
        system.speed = {0.0f, 0.0f};
        system.radius = 0.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, ReadsEveryTemplateProperty) {
    engine::SceneObject& object =
        FromEntry(R"({"type": "ParticleSystem", "playOnAwake": false, "looping": true,
        "duration": 0.5, "rate": 12, "burst": 24, "lifetime": [0.3, 0.6], "speed": [2, 5], "size": [0.08, 0.2],
        "gravity": -6, "startColor": "#FFAA00", "endColor": "#FFAA0000", "shape": "Cone", "radius": 0.3,
        "angle": 40, "box": [1, 2, 3], "maxParticles": 64})");
    const ParticleSystem& system = *object.Get<ParticleSystem>();
    EXPECT_FALSE(system.playOnAwake);
    EXPECT_TRUE(system.looping);
    EXPECT_FLOAT_EQ(system.duration, 0.5f);
    EXPECT_FLOAT_EQ(system.rate, 12.0f);
    EXPECT_EQ(system.burst, 24);
    EXPECT_FLOAT_EQ(system.lifetime.min, 0.3f);
    EXPECT_FLOAT_EQ(system.lifetime.max, 0.6f);
    EXPECT_FLOAT_EQ(system.speed.max, 5.0f);
    EXPECT_FLOAT_EQ(system.size.min, 0.08f);
    EXPECT_FLOAT_EQ(system.gravity, -6.0f);
    EXPECT_EQ(system.StartColor(), glm::vec4(1.0f, 170.0f / 255, 0.0f, 1.0f));
    EXPECT_EQ(system.EndColor(), glm::vec4(1.0f, 170.0f / 255, 0.0f, 0.0f));
    EXPECT_EQ(system.shape, engine::EmitShape::Cone);
    EXPECT_FLOAT_EQ(system.radius, 0.3f);
    EXPECT_FLOAT_EQ(system.angle, 40.0f);
    EXPECT_EQ(system.box, glm::vec3(1, 2, 3));
    EXPECT_EQ(system.MaxParticles(), 64);
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(ParticleSystemTest, BadPropertiesAreLoggedByNameAndKeepTheDefaults) {
    // Each of the seven values is wrong in its own way: out of range, a range with its ends
    // swapped, a wrong type, an unknown name or a colour too short. Even the 1 for looping is
    // refused, as it is a number and not a boolean.
    engine::SceneObject& object = FromEntry(R"({"type": "ParticleSystem", "burst": -3, "lifetime": [0.6, 0.3],
        "maxParticles": "many", "shape": "Star", "rate": -1, "startColor": "#12", "looping": 1})");
    const ParticleSystem& system = *object.Get<ParticleSystem>();
    const ParticleSystem defaults;
    EXPECT_EQ(system.burst, defaults.burst);
    EXPECT_FLOAT_EQ(system.lifetime.min, defaults.lifetime.min);
    EXPECT_EQ(system.MaxParticles(), defaults.MaxParticles());
    EXPECT_EQ(system.shape, defaults.shape);
    EXPECT_FLOAT_EQ(system.rate, defaults.rate);
    EXPECT_EQ(system.StartColor(), defaults.StartColor());
    EXPECT_EQ(system.looping, defaults.looping);
    ASSERT_EQ(capture.errors.size(), 7u);
    for (const char* key : {"burst", "lifetime", "maxParticles", "shape", "rate", "startColor", "looping"}) {
        const std::string start = std::string("ParticleSystem on Entry: \"") + key + "\" must be ";
        // Searches all the lines, so the test does not depend on the order in which properties are
        // read.
        EXPECT_TRUE(std::any_of(capture.errors.begin(), capture.errors.end(), [&](const std::string& line) {
            return line.rfind(start, 0) == 0;
        })) << key;
    }
}

TEST_F(ParticleSystemTest, ABurstEmitsAtOnceUpToTheCap) {
    struct Case {
        int burst;
        int maxParticles;
        size_t expected;
    };
    // The result is the smaller of burst and cap: 200 against 50 gives 50, and a cap of 0 gives
    // none.
    for (const Case c : {Case{24, 128, 24}, Case{200, 50, 50}, Case{0, 10, 0}, Case{5, 0, 0}}) {
        ParticleSystem& system = Make();
        system.burst = c.burst;
        system.SetMaxParticles(c.maxParticles);
        system.Play();
        // No tick has run, so these particles come from Play alone.
        EXPECT_EQ(system.Particles().size(), c.expected) << c.burst << " / " << c.maxParticles;
    }
}

TEST_F(ParticleSystemTest, RateEmissionHoldsTheCapWithoutMovingItsStorage) {
    ParticleSystem& system = Make();
    system.looping = true;
    // 8 a second times 0.125 seconds is exactly one particle a tick, and both numbers are exact in
    // binary, so no rounding builds up.
    system.rate = 8.0f;
    // The test runs 48 ticks, six seconds in all, so no particle dies and only the cap limits the
    // count.
    system.lifetime = {100.0f, 100.0f};
    system.SetMaxParticles(20);
    system.Play();
    // Taken while the system is still empty; finding the same address at the end shows that
    // filling up to the cap never reallocated.
    const ParticleSystem::Particle* storage = system.Particles().data();
    Ticks(8, 0.125);
    EXPECT_EQ(system.Particles().size(), 8u);
    Ticks(40, 0.125);
    // 48 would have been emitted by now without the cap.
    EXPECT_EQ(system.Particles().size(), 20u);
    EXPECT_EQ(system.Particles().data(), storage);
}

TEST_F(ParticleSystemTest, ParticlesFallUnderGravityInWorldSpace) {
    engine::SceneObject& parent = engine.GetScene().Create("Parent");
    parent.GetTransform().SetLocalPosition({5, 1, 0});
    engine::SceneObject& child = engine.GetScene().Create("Fx", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 2, 0});
    ParticleSystem& system = child.Add<ParticleSystem>();
    system.speed = {0.0f, 0.0f};
    system.radius = 0.0f;
    system.gravity = -8.0f;
    system.burst = 1;
    system.lifetime = {10.0f, 10.0f};
    system.Play();
    ASSERT_EQ(system.Particles().size(), 1u);
    // The parent's (5, 1, 0) plus the child's (0, 2, 0).
    EXPECT_EQ(system.Particles()[0].position, glm::vec3(5, 3, 0));
    // Moving the emitter leaves particles already in the world where they are.
    parent.GetTransform().SetLocalPosition({-5, 1, 0});
    Ticks(4, 0.25);
    // Velocity first, then position, each step: y drops by g * dt^2 * (1 + 2 + 3 + 4).
    const ParticleSystem::Particle& particle = system.Particles()[0];
    EXPECT_FLOAT_EQ(particle.velocity.y, -8.0f);
    // The drop is 8 * 0.0625 * 10 = 5, so y ends at -2. Exact free fall over one second would drop
    // 4, so the order of the two updates and the step length both matter here.
    EXPECT_FLOAT_EQ(particle.position.y, 3.0f - 8.0f * 0.0625f * 10.0f);
    EXPECT_FLOAT_EQ(particle.position.x, 5.0f);
    EXPECT_FLOAT_EQ(particle.age, 1.0f);
}

// The positions of a burst after some frames in a fresh engine seeded with `seed`.
std::vector<glm::vec3> RunWithSeed(uint64_t seed) {
    // A separate engine for each run, so no earlier draw shifts the sequence.
    engine::Engine engine;
    // Seeded before Play, because the burst draws its random numbers there.
    engine.EffectsRandom().Seed(seed);
    ParticleSystem& system = engine.GetScene().Create("Fx").Add<ParticleSystem>();
    system.burst = 16;
    system.speed = {1.0f, 4.0f};
    // Far longer than the ten frames, so all 16 particles are still there to compare.
    system.lifetime = {5.0f, 5.0f};
    system.gravity = -6.0f;
    system.Play();
    for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
    std::vector<glm::vec3> positions;
    for (const ParticleSystem::Particle& particle : system.Particles())
        positions.push_back(particle.position);
    return positions;
}

// The third run shows that the seed has an effect at all; without it, positions that ignored the
// generator would pass.
TEST(ParticleSystemSeedTest, TheSameSeedRepeatsEveryPositionAndAnotherSeedDoesNot) {
    const std::vector<glm::vec3> first = RunWithSeed(42);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(RunWithSeed(42), first);
    EXPECT_NE(RunWithSeed(43), first);
}

// Particles draw from the effects' generator, and with nothing drawn make none: either way the game's own
// sequence comes out as if there were no particles at all.
TEST(ParticleSystemSeedTest, ParticlesNeverMoveTheGamesRandomSequenceAndUndrawnOnesAreNotMade) {
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        engine::Engine engine;
        engine.SetDrawn(drawn);
        // A fresh generator stands for a game without particles; it has to start in the same state
        // as the engine's.
        engine::Random alone;
        ParticleSystem& system = engine.GetScene().Create("Fx").Add<ParticleSystem>();
        system.burst = 8;
        system.rate = 100.0f;
        system.looping = true;
        system.Play();
        for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
        // Both generators draw their first number here. If a particle had used the game's
        // generator, the engine's would already be further along.
        EXPECT_EQ(engine.GetRandom().Range(0, 1 << 30), alone.Range(0, 1 << 30));
        EXPECT_EQ(system.Particles().empty(), !drawn);
        // Undrawn systems keep their emission state, so game code that asks gets the same answer
        // either way.
        EXPECT_TRUE(system.IsEmitting());
    }
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishAndThenIsNoLongerPlaying) {
    ParticleSystem& system = Make();
    system.rate = 10.0f;
    system.burst = 3;
    system.duration = 5.0f;
    system.lifetime = {0.5f, 0.5f};
    system.Play();
    Ticks(1, 0.1);
    const size_t alive = system.Particles().size();
    // Three from the burst and one from 0.1 seconds at 10 a second.
    EXPECT_EQ(alive, 4u);
    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    Ticks(3, 0.1);
    // The oldest particles are 0.4 seconds old, short of their 0.5, and nothing was added after
    // Stop.
    EXPECT_EQ(system.Particles().size(), alive);
    EXPECT_TRUE(system.IsPlaying());
    // This brings the time to 0.7 seconds, past the life of every particle.
    Ticks(3, 0.1);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, AOneShotEndsAfterItsDurationAndALoopBurstsEveryCycle) {
    ParticleSystem& once = Make("Once");
    ParticleSystem& loop = Make("Loop");
    for (ParticleSystem* system : {&once, &loop}) {
        system->burst = 5;
        system->duration = 0.5f;
        system->lifetime = {10.0f, 10.0f};
        system->Play();
    }
    // Set after Play and still obeyed, since the choice between ending and repeating comes at the
    // end of a cycle.
    loop.looping = true;
    // 1.25 seconds in all, so the 0.5 second cycle ends twice, at 0.5 and at 1.0.
    Ticks(5, 0.25);
    EXPECT_FALSE(once.IsEmitting());
    // Emission is over, but the five particles live for ten seconds and keep the system playing.
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_EQ(once.Particles().size(), 5u);
    EXPECT_TRUE(loop.IsEmitting());
    // The burst of Play and one at each of the two cycle ends passed.
    EXPECT_EQ(loop.Particles().size(), 15u);
}

TEST_F(ParticleSystemTest, ClearEmptiesAndAnEmittingSystemGoesOn) {
    ParticleSystem& system = Make();
    system.looping = true;
    system.rate = 8.0f;
    system.burst = 10;
    system.lifetime = {10.0f, 10.0f};
    system.Play();
    system.Clear();
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_TRUE(system.IsPlaying());
    Ticks(1, 0.125);
    // One particle from the rate, 8 * 0.125. The burst belongs to the start of a cycle, and Clear
    // does not start one.
    EXPECT_EQ(system.Particles().size(), 1u);
    system.Stop();
    system.Clear();
    // Neither emitting nor holding particles, so nothing is left to wait for.
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ColourFadesOverLifeAndARecolourKeepsTheFade) {
    ParticleSystem& plain = Make();
    // No lifetime is set here, so the half alpha expected below rests on a default of one second.
    plain.burst = 1;
    plain.SetStartColor(glm::vec4(1, 0, 0, 1));
    plain.Play();

    engine::SceneObject& object = FromEntry(R"({"type": "ParticleSystem", "burst": 1, "lifetime": 1,
        "speed": 0, "startColor": "#FFFFFF", "endColor": "#0000FF80"})");
    ParticleSystem& tinted = *object.Get<ParticleSystem>();
    tinted.SetStartColor(glm::vec4(0, 1, 0, 1));
    // The new colour replaces the end colour's red, green and blue, while its alpha of 128 out of
    // 255 stays, and with it the fade.
    EXPECT_EQ(tinted.EndColor(), glm::vec4(0, 1, 0, 128.0f / 255));
    tinted.Play();

    // Half a second, the middle of a one second life, where a colour is the mean of its start and
    // end.
    Ticks(2, 0.25);
    // Without an end colour a particle fades its start colour out.
    EXPECT_EQ(plain.Particles()[0].color, glm::vec4(1, 0, 0, 0.5f));
    // The alpha is the mean of 1 and 128/255, about 0.75.
    EXPECT_EQ(tinted.Particles()[0].color, glm::vec4(0, 1, 0, (1.0f + 128.0f / 255) / 2));
}

TEST_F(ParticleSystemTest, EachShapeEmitsFromItsVolumeInItsDirections) {
    struct Case {
        engine::EmitShape shape;
        // Judges one particle by its offset from the emitter and its direction, both in world
        // space.
        std::function<bool(const glm::vec3& offset, const glm::vec3& direction)> fits;
    };
    const Case cases[] = {
        {engine::EmitShape::Sphere,
         [](const glm::vec3& offset, const glm::vec3& direction) {
             // The dot product must not be negative, so particles fly outwards from the centre.
             // The small allowances here and below absorb rounding.
             return glm::length(offset) <= 0.5f + 1e-5f && glm::dot(offset, direction) >= -1e-5f;
         }},
        // Rotated 90 degrees about X, so the cone's axis (local up) points along world +Z.
        {engine::EmitShape::Cone,
         [](const glm::vec3& offset, const glm::vec3& direction) {
             // The base is a disc across the axis, so after the turn its offsets have no z. A
             // direction within 30 degrees of the axis has a z of at least cos 30, about 0.866.
             return std::abs(offset.z) < 1e-5f && glm::length(offset) <= 0.5f + 1e-5f &&
                    direction.z >= std::cos(glm::radians(30.0f)) - 1e-5f;
         }},
        {engine::EmitShape::Box,
         [](const glm::vec3& offset, const glm::vec3& direction) {
             // The turn swaps the last two sides: local y, half of 2, lies along world z, and
             // local z, half of 3, along world y. The directions are all parallel to the axis.
             return std::abs(offset.x) <= 0.5f && std::abs(offset.y) <= 1.5f + 1e-5f &&
                    std::abs(offset.z) <= 1.0f + 1e-5f &&
                    glm::distance(direction, glm::vec3(0, 0, 1)) < 1e-5f;
         }},
    };
    for (const Case& c : cases) {
        engine::SceneObject& object = engine.GetScene().Create("Shape");
        object.GetTransform().SetLocalPosition({1, 2, 3});
        object.GetTransform().SetLocalEulerDegrees({90, 0, 0});
        ParticleSystem& system = object.Add<ParticleSystem>();
        system.shape = c.shape;
        system.radius = 0.5f;
        system.angle = 30.0f;
        system.box = {1, 2, 3};
        // At speed 1 the velocity is itself the unit direction, so it can be passed to the check
        // as it is.
        system.speed = {1.0f, 1.0f};
        // Raised first, because the default cap of 100 would cut the 200 asked for.
        system.SetMaxParticles(200);
        system.Emit(200);
        ASSERT_EQ(system.Particles().size(), 200u);
        for (const ParticleSystem::Particle& particle : system.Particles()) {
            const glm::vec3 offset = particle.position - glm::vec3(1, 2, 3);
            ASSERT_NEAR(glm::length(particle.velocity), 1.0f, 1e-5f);
            // Asserted, so a wrong shape stops at its first bad particle instead of reporting up
            // to 200.
            ASSERT_TRUE(c.fits(offset, particle.velocity))
                << static_cast<int>(c.shape) << " offset " << offset.x << "," << offset.y << "," << offset.z;
        }
    }
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysWhenActivatedAndDeactivationEndsTheEffect) {
    Write("Effects/Spark",
          R"({"name": "Spark", "children": [{"name": "A", "components": [{"type": "ParticleSystem",
        "playOnAwake": true, "burst": 4, "lifetime": 10}]}, {"name": "B", "active": false, "components": [{"type":
        "ParticleSystem", "playOnAwake": true, "burst": 2, "lifetime": 10}]}, {"name": "C", "components": [{"type":
        "ParticleSystem", "burst": 2}]}]})");
    engine::SceneObject& spark = Instantiate("Effects/Spark");
    const std::vector<ParticleSystem*> systems = spark.GetAllInTree<ParticleSystem>();
    ASSERT_EQ(systems.size(), 3u);
    // A has played during instantiation, before any tick. B is inactive and waits, and C does not
    // ask to play on awake.
    EXPECT_EQ(systems[0]->Particles().size(), 4u);
    EXPECT_TRUE(systems[1]->Particles().empty());
    EXPECT_FALSE(systems[2]->IsPlaying());

    systems[1]->Owner().SetActiveFlag(true);
    // Activation starts B in the same call, with its burst of 2.
    EXPECT_EQ(systems[1]->Particles().size(), 2u);
    spark.SetActiveFlag(false);
    // Not even the live particles of A and B, good for ten seconds, keep a deactivated system
    // playing.
    for (const ParticleSystem* system : systems) EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ASubtreeListsItsSystemsDepthFirstAndSkipsDestroyedOnes) {
    Write("Effects/Tree", R"({"name": "Root", "components": [{"type": "ParticleSystem", "burst": 1}],
        "children": [{"name": "A", "children": [{"name": "A1", "components": [{"type": "ParticleSystem", "burst": 2}]}]},
                     {"name": "B", "active": false, "components": [{"type": "ParticleSystem", "burst": 3},
                                                                  {"type": "ParticleSystem", "burst": 4}]}]})");
    engine::SceneObject& root = Instantiate("Effects/Tree");
    std::vector<int> bursts;
    for (const ParticleSystem* system : root.GetAllInTree<ParticleSystem>()) bursts.push_back(system->burst);
    // A1 comes before B, as a branch is followed to its end first. B counts although inactive, and
    // its two systems keep their order.
    EXPECT_EQ(bursts, (std::vector<int>{1, 2, 3, 4}));

    // Child 0 is A; destroying it takes A1 and its system along.
    engine.GetScene().DestroyNow(root.GetTransform().ChildAt(0).Owner());
    bursts.clear();
    for (const ParticleSystem* system : root.GetAllInTree<ParticleSystem>()) bursts.push_back(system->burst);
    EXPECT_EQ(bursts, (std::vector<int>{1, 3, 4}));
}

TEST_F(ParticleSystemTest, DescribeSummarisesTheState) {
    ParticleSystem& system = Make();
    system.burst = 3;
    system.SetStartColor(glm::vec4(1, 0, 0, 1));
    system.Play();
    nlohmann::json summary;
    system.Describe(summary);
    // The whole object is compared, so a key added to the summary has to be added here too. The
    // colour is written with its alpha, and 100 is the default cap.
    EXPECT_EQ(summary, (nlohmann::json{{"playing", true},
                                       {"emitting", true},
                                       {"particles", 3},
                                       {"maxParticles", 100},
                                       {"startColor", "#FF0000FF"}}));
}

}  // namespace
