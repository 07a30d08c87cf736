// The desktop renderer on software GL (Mesa llvmpipe, off screen) at 540 x 960: whole frames of a running
// run with 1,000 blocks laid out, the drawing alone, and the game's start-up to its first drawn frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "../src/gameplay/RunWorld.h"
#include "engine/platform/sdl/Desktop.h"

namespace {

constexpr int32_t songId = 1081;

// A run of 1,000 blocks started and stepped a second in, drawn on a 540 x 960 off-screen surface.
class RenderedRun {
public:
    RenderedRun() : world({{songId, runbench::Level(1000, 200.0f)}}) {
        engine::DesktopOptions options;
        options.window = {540, 960, true, "bench"};
        engine::Result<std::unique_ptr<engine::Desktop>> opened =
            engine::Desktop::Open(world.engine, options);
        if (!opened || !world.Ready()) return;
        desktop = std::move(opened).Value();
        lumatrek::GameCtrl& run = lumatrek::GameCtrl::Instance();
        run.GameReady(songId, lumatrek::CallBack());
        run.GameState = lumatrek::GameState::GameRunning;
        for (int i = 0; i < 90; ++i) world.engine.Tick(1.0 / 90.0);
    }
    // Draws and waits until the picture is done (reading a pixel back waits for the software GL).
    void Draw() {
        desktop->Draw();
        benchmark::DoNotOptimize(desktop->Capture(0, 0, 1, 1));
    }

    runbench::RunWorld world;
    std::unique_ptr<engine::Desktop> desktop;
};

void FrameOfARunWithAThousandBlocks(benchmark::State& state) {
    RenderedRun run;
    if (!run.desktop) {
        state.SkipWithError("no off-screen surface or no level");
        return;
    }
    for (auto _ : state) {
        run.world.engine.Tick(1.0 / 90.0);
        run.Draw();
    }
    state.counters["meshes"] = static_cast<double>(run.desktop->Renderer().LastSnapshot().meshes.size());
    state.counters["blocks"] = lumatrek::BlockManager::Instance().BlockTotal();
}
BENCHMARK(FrameOfARunWithAThousandBlocks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void DrawingAloneOfARunWithAThousandBlocks(benchmark::State& state) {
    RenderedRun run;
    if (!run.desktop) {
        state.SkipWithError("no off-screen surface or no level");
        return;
    }
    for (auto _ : state) run.Draw();
}
BENCHMARK(DrawingAloneOfARunWithAThousandBlocks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The whole process: settings, resources, tables, first scene, the off-screen surface and one drawn frame.
void StartUpToTheFirstDrawnFrame(benchmark::State& state) {
    const std::string command = (runbench::BuildFolder() / "bin" / "lumatrek").string() +
                                " --headless --render --data /tmp/lumatrek-bench-startup 2>/dev/null"
                                " --script /dev/stdin <<< 'step 1' >/dev/null";
    for (auto _ : state) {
        if (std::system(("bash -c \"" + command + "\"").c_str()) != 0) {
            state.SkipWithError("the game did not run");
            return;
        }
    }
}
BENCHMARK(StartUpToTheFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
