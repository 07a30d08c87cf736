// One stored save change: the record to JSON, enciphered, written crash-safely (temporary file, flush,
// rename, folder flush) and put into the SQLite key-value store.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "src/core/MessageManager.h"
#include "src/save/UserDataManager.h"

namespace {

void UpdateGoldStoredOnDisk(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "lumatrek-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    {
        engine::Engine engine;
        engine.GetLog().SetPrinting(false);
        engine.App().SetPersistentDataPath(folder);
        lumatrek::MessageManager::ClearAllMessage();
        lumatrek::MessageManager::AddListener<>("OnHandleGoldMessage", [] {});
        lumatrek::UserDataManager& manager = lumatrek::UserDataManager::Instance();
        manager.AddSong(1090, 3, 900);
        for (auto _ : state) manager.UpdateGold(1);
        benchmark::DoNotOptimize(manager.TotalGold());
        manager.Dispose();
        lumatrek::MessageManager::ClearAllMessage();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(UpdateGoldStoredOnDisk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
