#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "src/core/GameRoot.h"
#include "src/core/MessageManager.h"
#include "src/save/UserDataManager.h"
#include "tests/support/ScratchFolder.h"

namespace {

// One stored change: the record to JSON, enciphered, the file replaced crash-safely (temporary file,
// flush, rename, folder flush) and the key-value copy committed. The scratch folder lies under TMPDIR,
// so point TMPDIR at the disk to be measured. Wall time: the flushes wait on the disk, not the CPU.
void UpdateGoldStored(benchmark::State& state) {
    const testsupport::ScratchFolder data;
    const lumatrek::GameRoot root;
    engine::Engine engine;
    engine.App().SetPersistentDataPath(data.Path() / "persistent");
    lumatrek::MessageManager::ClearAllMessage();
    // The gold display listens in the game; without a listener the broadcast logs an error each time.
    int32_t told = 0;
    lumatrek::MessageManager::AddListener<>("OnHandleGoldMessage", [&told] { ++told; });
    lumatrek::UserDataManager& manager = lumatrek::UserDataManager::Instance();
    // The first use creates and stores the default record; that is not the change being measured.
    benchmark::DoNotOptimize(manager.TotalGold());
    for (auto _ : state) manager.UpdateGold(5);
    if (manager.TotalGold() != 5 * told) state.SkipWithError("the balance does not match the changes made");
    manager.Dispose();
    lumatrek::MessageManager::ClearAllMessage();
}
BENCHMARK(UpdateGoldStored)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(50)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
