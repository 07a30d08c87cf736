// The song analysis pass on the longest song of the built catalogue (the build folder's data/synth):
// decoding, onsets and beats together, and the analysis alone. "realTime" is seconds of song per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/Mp3Decoder.h"
#include "engine/storage/AtomicFile.h"
#include "src/tools/SongAnalyser.h"

namespace {

// Picks the song by file size, not playing time: an .mp3 replaces the current choice only when
// strictly larger, so equal sizes keep the first one met. An empty result stands for a missing
// folder, no MP3 in it or a failed read, and both benchmarks then skip with a message.
std::optional<std::string> LongestSong() {
    const std::filesystem::path folder =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "data" / "synth";
    std::filesystem::path longest;
    // With the error code overload a folder that cannot be opened gives an empty loop instead of
    // an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".mp3") continue;
        if (longest.empty() || entry.file_size() > std::filesystem::file_size(longest))
            longest = entry.path();
    }
    if (longest.empty()) return std::nullopt;
    engine::Result<std::string> bytes = engine::ReadWholeFile(longest);
    if (!bytes) return std::nullopt;
    return std::move(bytes).Value();
}

void DecodeAndAnalyseLongestSong(benchmark::State& state) {
    const std::optional<std::string> bytes = LongestSong();
    if (!bytes) {
        state.SkipWithError("no song in data/synth: build the content first");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const engine::Result<engine::DecodedMp3> decoded = engine::Mp3Decoder::Decode(*bytes, "song");
        lumatrek::SongAnalyser analyser(decoded.Value().clip, lumatrek::AnalyserOptions{});
        analyser.AdvanceToEnd();
        benchmark::DoNotOptimize(analyser.TakeResult());
        // Copied out because the clip lives only inside the loop; each pass decodes the same
        // bytes, so the value does not change.
        seconds = decoded.Value().clip->LengthSeconds();
    }
    // The counter is multiplied by the iterations and divided by the measured time: a 200 s song
    // handled in 0.5 s per pass reads 400.
    state.counters["realTime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(DecodeAndAnalyseLongestSong)->Unit(benchmark::kMillisecond);

void AnalyseLongestSong(benchmark::State& state) {
    const std::optional<std::string> bytes = LongestSong();
    if (!bytes) {
        state.SkipWithError("no song in data/synth: build the content first");
        return;
    }
    // Decoded once, before the timed loop, and shared by the passes, so that only the analysis is
    // measured.
    const std::shared_ptr<engine::AudioClip> clip = engine::Mp3Decoder::Decode(*bytes, "song").Value().clip;
    for (auto _ : state) {
        lumatrek::SongAnalyser analyser(clip, lumatrek::AnalyserOptions{});
        analyser.AdvanceToEnd();
        benchmark::DoNotOptimize(analyser.TakeResult());
    }
    state.counters["realTime"] =
        benchmark::Counter(clip->LengthSeconds(), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(AnalyseLongestSong)->Unit(benchmark::kMillisecond);

}  // namespace
