// Cost of one painting frame: a finger swept across the width of a 1080 x 1920 screen in one frame tick,
// the most a stroke fills between two frames (one stamp of the 64-pixel brush at half size per pixel).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "src/core/GameRoot.h"
#include "src/gameplay/PaintManager.h"
#include "tests/support/ScratchFolder.h"

namespace {

void PaintManagerSweepAcrossTheScreen(benchmark::State& state) {
    const lumatrek::GameRoot root;
    engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    engine.App().SetScreen({1080, 1920});
    lumatrek::PaintManager& paint = lumatrek::PaintManager::Instance();
    paint.texRender = std::make_unique<engine::RenderTexture>(1080, 1920);
    const float distance = static_cast<float>(state.range(0));
    bool right = true;
    for (auto _ : state) {
        paint.OnMouseUp();
        paint.OnMouseMove({right ? 20.0f : 20.0f + distance, 960.0f, 0.0f});
        paint.OnMouseMove({right ? 20.0f + distance : 20.0f, 960.0f, 0.0f});
        right = !right;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(distance + 2.0f));
    paint.SetPainting(false);
}
BENCHMARK(PaintManagerSweepAcrossTheScreen)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void PaintManagerSavePicture(benchmark::State& state) {
    const lumatrek::GameRoot root;
    engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    engine.App().SetScreen({1080, 1920});
    const testsupport::ScratchFolder folder;
    engine.App().SetPersistentDataPath(folder.Path());
    lumatrek::PaintManager& paint = lumatrek::PaintManager::Instance();
    paint.texRender = std::make_unique<engine::RenderTexture>(1080, 1920);
    paint.OnMouseMove({540.0f, 960.0f, 0.0f});
    for (auto _ : state) paint.SaveImageFile();
    paint.SetPainting(false);
}
BENCHMARK(PaintManagerSavePicture)->Unit(benchmark::kMillisecond);

}  // namespace
