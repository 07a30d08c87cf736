// Cost of one frame tick of a scene with 100 particle systems of 64 live particles each, in the steady
// state of a looping effect: every frame some particles die and as many are emitted.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr int kSystems = 100;
constexpr int kParticles = 64;
constexpr double kFrame = 1.0 / 90.0;

void ParticleSystemsFrameTick(benchmark::State& state) {
    engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    engine::SceneObject& effects = engine.GetScene().Create("Effects");
    for (int i = 0; i < kSystems; ++i) {
        engine::SceneObject& object = engine.GetScene().Create("Fx", &effects.GetTransform());
        object.GetTransform().SetLocalPosition(
            {static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
        engine::ParticleSystem& system = object.Add<engine::ParticleSystem>();
        system.SetMaxParticles(kParticles);
        system.looping = true;
        // More than the cap can hold over a lifetime, so the cap stays full.
        system.rate = 2.0f * kParticles;
        system.lifetime = {0.8f, 1.0f};
        system.speed = {1.0f, 4.0f};
        system.gravity = -6.0f;
        system.SetStartColor({1.0f, 0.6f, 0.0f, 1.0f});
        system.Play();
    }
    // Two seconds fill every system and start the dying.
    for (int i = 0; i < 180; ++i) engine.Tick(kFrame);
    int64_t live = 0;
    for (const engine::ParticleSystem* system : effects.GetAllInTree<engine::ParticleSystem>()) {
        live += static_cast<int64_t>(system->Particles().size());
    }
    if (live < static_cast<int64_t>(kSystems) * kParticles * 9 / 10)
        state.SkipWithError("the systems are not full");
    for (auto _ : state) engine.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * live);
}
BENCHMARK(ParticleSystemsFrameTick)->Unit(benchmark::kMicrosecond);

}  // namespace
