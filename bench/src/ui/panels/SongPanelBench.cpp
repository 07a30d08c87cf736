#include <benchmark/benchmark.h>

#include "../../gameplay/RunWorld.h"
#include "src/core/MessageManager.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/SongPanel.h"

namespace {

using lumatrek::PanelType;
using lumatrek::UIPanelManager;

lumatrek::SongPanel* OpenList() {
    UIPanelManager::Instance().OpenPanel(PanelType::SongPanel);
    const lumatrek::BaseLogic* logic = UIPanelManager::Instance().Find(PanelType::SongPanel);
    return logic != nullptr ? dynamic_cast<lumatrek::SongPanel*>(logic->uiPanel.get()) : nullptr;
}

// The first opening of the song list: the panel's template, forty rows for the four recycled lists, their
// binding to the catalogue, and the first display. The panel is destroyed (untimed) between openings.
void SongListFirstOpening(benchmark::State& state) {
    runbench::RunWorld world({});
    if (!world.Ready()) {
        state.SkipWithError("no built content");
        return;
    }
    lumatrek::UserDataManager::Instance().StartUp();
    for (auto _ : state) {
        benchmark::DoNotOptimize(OpenList());
        state.PauseTiming();
        UIPanelManager::Instance().DestroyPanel(PanelType::SongPanel);
        // Lets the delayed destruction of the panel's objects happen.
        world.engine.Tick(0.5);
        state.ResumeTiming();
    }
    UIPanelManager::Instance().Dispose();
    lumatrek::MessageManager::ClearAllMessage();
}
BENCHMARK(SongListFirstOpening)->Unit(benchmark::kMillisecond);

// One frame tick of the whole game while the all-songs list glides at 1800 units a second, down to its
// end and back: the scroll area, the recycling (a row about every ten ticks) with its rebinding, and the
// disc's turn.
void SongListScrollingFrame(benchmark::State& state) {
    runbench::RunWorld world({});
    lumatrek::SongPanel* panel = world.Ready() ? OpenList() : nullptr;
    if (panel == nullptr) {
        state.SkipWithError("no song list");
        return;
    }
    engine::RectTransform* content = world.engine.GetScene()
                                         .Find("Game/UIRoot/FirstLayer/SongPanel/SongList/Content")
                                         ->Get<engine::RectTransform>();
    // Twelve songs: the rows reach 2400 units, the view shows about 1300 of them.
    constexpr float step = 20.0f;
    constexpr float farthest = 1100.0f;
    float y = 0.0f;
    float direction = 1.0f;
    for (auto _ : state) {
        y += direction * step;
        if (y >= farthest || y <= 0.0f) direction = -direction;
        content->SetAnchoredPosition({0.0f, y});
        world.engine.Tick(1.0 / 90.0);
    }
    UIPanelManager::Instance().Dispose();
    lumatrek::MessageManager::ClearAllMessage();
}
BENCHMARK(SongListScrollingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
