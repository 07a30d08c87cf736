#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/GameRoot.h"
#include "src/gameplay/GamePoolManager.h"
#include "src/gameplay/PoolConfigScriptableObject.h"
#include "tests/support/Files.h"
#include "tests/support/ScratchFolder.h"

namespace {

using lumatrek::GamePoolManager;
using lumatrek::PoolType;

constexpr int blocks = 1000;

// An engine whose blocks container is the anchor and whose pool configuration names a small template.
struct PoolWorld {
    PoolWorld() {
        testsupport::WriteFile(resources.Path() / "Configs/PoolConfig.json",
                               R"({"configArr": [{"poolType": 1, "path": "Blocks/Cube"}], "effectArr": []})");
        testsupport::WriteFile(resources.Path() / "Blocks/Cube.json",
                               R"({"name": "Cube", "children": [{"name": "Obstacle"}]})");
        engine.GetResources().SetRoot(resources.Path());
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& game = scene.Create("Game");
        for (const char* path : {"UIRoot", "Audio", "Scenes", "Players", "Effects", "Camera", "Blocks"})
            scene.Create(path, &game.GetTransform());
        engine.GetLog().SetPrinting(false);
        lumatrek::Common::OnAwaken();
        engine.GetLog().SetPrinting(false);
        lumatrek::PoolConfigScriptableObject::Unload();
        GamePoolManager::Instance().Dispose();
    }
    ~PoolWorld() {
        GamePoolManager::Instance().Dispose();
        lumatrek::PoolConfigScriptableObject::Unload();
    }

    // A level's worth of blocks, each moved into play before the next is asked for.
    static void TakeLevel() {
        for (int i = 0; i < blocks; ++i) {
            engine::SceneObject* block = GamePoolManager::Instance().GetObjByPoolType(PoolType::Block);
            block->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, static_cast<float>(i)));
        }
    }
    static void ParkAll() {
        const engine::Transform& container = *lumatrek::Common::BlockTrans();
        for (size_t i = 0; i < container.ChildCount(); ++i)
            container.ChildAt(i).SetLocalPosition(lumatrek::Common::HidePos);
    }

    testsupport::ScratchFolder resources;
    const lumatrek::GameRoot root;
    engine::Engine engine;
};

// Every run destroys its block pool, so a level instantiates all its blocks and searches the growing pool.
void GamePoolManagerLevelOfNewBlocks(benchmark::State& state) {
    PoolWorld world;
    for (auto _ : state) {
        PoolWorld::TakeLevel();
        state.PauseTiming();
        GamePoolManager::Instance().DestroyPool(PoolType::Block);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * blocks);
}
BENCHMARK(GamePoolManagerLevelOfNewBlocks)->Unit(benchmark::kMillisecond);

// The search alone: a full pool of parked blocks handed out again one by one.
void GamePoolManagerLevelFromParkedBlocks(benchmark::State& state) {
    PoolWorld world;
    PoolWorld::TakeLevel();
    for (auto _ : state) {
        state.PauseTiming();
        PoolWorld::ParkAll();
        state.ResumeTiming();
        PoolWorld::TakeLevel();
    }
    state.SetItemsProcessed(state.iterations() * blocks);
}
BENCHMARK(GamePoolManagerLevelFromParkedBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
