// Adding a four-minute MP3 to the player's songs, the whole way: read, decode, analyse, build the level and
// store the MP3, the level and the index in a scratch data folder. The song is glued from copies of the
// built catalogue's first song (data/synth). "realTime" is seconds of song per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "src/core/GameRoot.h"
#include "src/services/AddedSongs.h"
#include "tests/support/Files.h"
#include "tests/support/Mp3Frames.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr double kSongSeconds = 240.0;

void AddFourMinuteSong(benchmark::State& state) {
    const std::filesystem::path bin =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const engine::Result<std::string> catalogue = engine::ReadWholeFile(bin / "data" / "synth" / "1081.mp3");
    if (!catalogue) {
        state.SkipWithError("no song in data/synth: build the content first");
        return;
    }
    const testsupport::ScratchFolder folder;
    const std::filesystem::path mp3 = folder.Path() / "four minutes.mp3";
    testsupport::WriteFile(
        mp3, testsupport::FirstSeconds(testsupport::Repeated(catalogue.Value(), 3), kSongSeconds));
    const lumatrek::GameRoot root;
    engine::Engine engine;
    engine.App().SetPersistentDataPath(folder.Path() / "data");
    engine.GetLog().SetPrinting(false);
    lumatrek::AddedSongs& library = lumatrek::AddedSongs::Instance();
    if (!library.Load()) {
        state.SkipWithError("the scratch data folder cannot be read");
        return;
    }
    for (auto _ : state) {
        const engine::Result<lumatrek::AddedSong> added = library.AddNow(mp3, "four minutes");
        if (!added) {
            state.SkipWithError(added.Error().c_str());
            break;
        }
        state.PauseTiming();
        if (!library.Remove(added.Value().id)) state.SkipWithError("the added song cannot be removed");
        state.ResumeTiming();
    }
    library.Dispose();
    state.counters["realTime"] =
        benchmark::Counter(kSongSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(AddFourMinuteSong)->Unit(benchmark::kMillisecond);

}  // namespace
