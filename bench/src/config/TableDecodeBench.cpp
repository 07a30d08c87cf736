/*
 * Times the loading of a generated song table, first as a whole and then split into deciphering
 * and decoding. The rows are generated, encoded and encrypted before timing starts, so the loops
 * cover the reading side alone. The byte rates have different bases: the whole and the deciphering
 * count enciphered file bytes, while decoding counts plain bytes.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "src/config/SongConfigure.h"
#include "src/config/TableCodec.h"
#include "src/core/GameTools.h"

namespace {

// Rows shaped like the catalogue of content/tables/song.csv: a short Chinese name, an English line with
// the tempo, a badge, an icon name, a difficulty, and every number field set.
std::vector<lumatrek::SongConfigure> SongRows(int32_t count) {
    // The four-entry lists share one index, so a name stays with its info line and badge.
    // Difficulty cycles through three, which makes the text combinations repeat every 12 rows.
    static const char* const names[] = {"霓虹清晨", "缓缓漂流", "晚高峰", "阳光跳跳"};
    static const char* const infos[] = {"Neon Morning · 120 BPM", "Slow Drift · 84 BPM",
                                        "Rush Hour · 168 BPM", "Sunny Hop · 100 BPM"};
    static const char* const signs[] = {"new", "null", "hot", "null"};
    static const char* const levels[] = {"Easy", "Normal", "Hard"};
    std::vector<lumatrek::SongConfigure> rows;
    for (int32_t i = 0; i < count; ++i) {
        lumatrek::SongConfigure song;
        // Ids are consecutive and so unique, which a table keyed by id needs to keep every row:
        // 1,000 rows give 1081 to 2080.
        song.id = 1081 + i;
        song.songName = names[i % 4];
        song.songInfo = infos[i % 4];
        song.songSign = signs[i % 4];
        song.icon = "Song_" + std::to_string(song.id);
        song.level = levels[i % 3];
        song.lockType = i % 3;
        // Only lock type 1 carries a price, so rows 1, 4, 7 and so on cost 200 and the others 0.
        song.gold = song.lockType == 1 ? 200 : 0;
        song.inLocal = i % 2;
        // Every fifth row gets -1 and the rest cycle through 1 to 4: row 5 gives -1, row 6 gives 1
        // + 2 = 3.
        song.sceneId = i % 5 == 0 ? -1 : 1 + i % 4;
        song.speed = 12 + i % 9;
        rows.push_back(std::move(song));
    }
    return rows;
}

std::vector<uint8_t> SongTableFile(int64_t count) {
    return lumatrek::GameTools::Encrypt(lumatrek::EncodeTable(SongRows(static_cast<int32_t>(count))).Value());
}

// The table loader's work on one arrived file: decipher, then decode into the keyed table.
void DecipherAndDecodeSongTable(benchmark::State& state) {
    const engine::Engine engine;
    const std::vector<uint8_t> file = lumatrek::GameTools::Encrypt(
        lumatrek::EncodeTable(SongRows(static_cast<int32_t>(state.range(0)))).Value());
    for (auto _ : state) {
        // The plain bytes and the table are created and destroyed inside the loop, so their
        // allocation and release are part of the measured time.
        const std::optional<std::vector<uint8_t>> plain = lumatrek::GameTools::Decrypt(file);
        engine::Result<lumatrek::ConfigTable<lumatrek::SongConfigure>> table =
            lumatrek::DecodeTable<lumatrek::SongConfigure>(*plain);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
    state.counters["fileBytes"] = static_cast<double>(file.size());
}
BENCHMARK(DecipherAndDecodeSongTable)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The two halves apart, to see where the time goes.
void DecipherSongTable(benchmark::State& state) {
    const engine::Engine engine;
    const std::vector<uint8_t> file = SongTableFile(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(lumatrek::GameTools::Decrypt(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(DecipherSongTable)->Arg(1000)->Unit(benchmark::kMicrosecond);

void DecodeSongTable(benchmark::State& state) {
    const engine::Engine engine;
    // Deciphering happens once here, outside the loop, which leaves only the decoding to be timed.
    const std::vector<uint8_t> plain = *lumatrek::GameTools::Decrypt(SongTableFile(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(lumatrek::DecodeTable<lumatrek::SongConfigure>(plain));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(DecodeSongTable)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
