#include <benchmark/benchmark.h>

#include "RunWorld.h"
#include "src/gameplay/BlockManager.h"
#include "src/gameplay/GameCtrl.h"

namespace {

using lumatrek::BlockManager;

constexpr int32_t songId = 1081;
constexpr int events = 1000;

// A 1,000-event level laid out from the level asset: the previous level removed, every block and obstacle
// taken from a fresh pool (each run builds its pools anew) and put in its place.
void LoadConfigBySongIDOfAThousandEvents(benchmark::State& state) {
    runbench::RunWorld world({{songId, runbench::Level(events, 200.0f)}});
    if (!world.Ready()) state.SkipWithError("the tables did not arrive");
    BlockManager& blocks = BlockManager::Instance();
    for (auto _ : state) {
        if (!blocks.LoadConfigBySongID(songId)) state.SkipWithError("the level was not laid out");
        benchmark::ClobberMemory();
    }
    state.counters["blocks"] = blocks.BlockTotal();
}
BENCHMARK(LoadConfigBySongIDOfAThousandEvents)->Unit(benchmark::kMillisecond);

// The level's frame step in the middle of a 1,000-block run: every block, obstacle and diamond visited.
void LevelFrameStepOfAThousandBlocks(benchmark::State& state) {
    runbench::RunWorld world({{songId, runbench::Level(events, 200.0f)}});
    BlockManager& blocks = BlockManager::Instance();
    if (!world.Ready() || !blocks.LoadConfigBySongID(songId)) state.SkipWithError("no level");
    // The character far off the track sideways: nothing is hit, the step is all tests.
    lumatrek::Common::PlayerTrans()->SetWorldPosition({40.0f, 0.0f, 100.0f * blocks.Speed()});
    world.engine.Tick(1.0 / 90.0);
    blocks.OnUpdaten(100.0f);
    for (auto _ : state) blocks.OnUpdaten(100.0f);
    state.counters["blocks"] = blocks.BlockTotal();
}
BENCHMARK(LevelFrameStepOfAThousandBlocks)->Unit(benchmark::kMicrosecond);

// The run controller's whole frame step of a running run of 1,000 blocks: character, level, scenery,
// clock and progress broadcast.
void RunFrameStepOfAThousandBlocks(benchmark::State& state) {
    runbench::RunWorld world({{songId, runbench::Level(events, 600.0f)}});
    lumatrek::GameCtrl& run = lumatrek::GameCtrl::Instance();
    if (!world.Ready()) state.SkipWithError("the tables did not arrive");
    run.GameReady(songId, lumatrek::CallBack());
    run.GameState = lumatrek::GameState::GameRunning;
    // A microsecond frame keeps the run at its start however many steps are measured.
    world.engine.Tick(1e-6);
    for (auto _ : state) run.OnUpdaten();
    state.counters["blocks"] = lumatrek::BlockManager::Instance().BlockTotal();
    state.counters["clock"] = run.TotalTime();
}
BENCHMARK(RunFrameStepOfAThousandBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
