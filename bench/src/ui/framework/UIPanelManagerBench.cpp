/*
 * Times the reopening of a panel in the real game scene, loaded from the source tree's resources
 * with the game's components registered first. Two panels are opened before the loop, and the loop
 * then opens the first of them again and again.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "src/core/Game.h"
#include "src/core/GameComponents.h"
#include "src/ui/framework/UIPanelManager.h"

namespace {

// Opening a panel that is already created: show it again, bring it to the front and refresh it.
void OpenPanelAlreadyCreated(benchmark::State& state) {
    const lumatrek::GameRoot root;
    engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    engine.GetResources().SetRoot(std::filesystem::path(LUMATREK_SOURCE_DIR) / "content/resources");
    lumatrek::RegisterGameComponents(engine.Registry());
    if (!engine.LoadScene("Scenes/Game")) state.SkipWithError("no first scene");
    engine.Tick(1.0 / 90.0);
    engine.GetLog().SetPrinting(false);
    lumatrek::UIPanelManager& manager = lumatrek::UIPanelManager::Instance();
    manager.OpenPanel(lumatrek::PanelType::TipPanel);
    manager.OpenPanel(lumatrek::PanelType::CommonPanel);
    // TipPanel was opened above, so its creation stays outside the measured time.
    for (auto _ : state) manager.OpenPanel(lumatrek::PanelType::TipPanel);
    manager.Dispose();
}
BENCHMARK(OpenPanelAlreadyCreated);

}  // namespace
