// The work of adding one MP3, in stages that can run in slices across frame ticks: decode, check (length,
// silence), analyse, and build the level rows. Stores nothing; the library stores what it made.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/loop/Random.h"
#include "src/config/SongConfig.h"
#include "src/tools/AnalyserOptions.h"
#include "src/tools/SongAnalyser.h"

namespace lumatrek {

// The file's bytes when it can be read and holds an MP3 (by its bytes, whatever its name says).
[[nodiscard]] engine::Result<std::string> ReadSongFile(const std::filesystem::path& mp3);

// The name shown for a song: `given`, else the title tag, else `fileStem`; without control characters,
// trimmed, and at most a line's worth.
[[nodiscard]] std::string AddedSongName(std::string_view given, std::string_view title,
                                        std::string_view fileStem);

// "Easy", "Normal" or "Hard" by onsets per second, as dense as the catalogue's songs of that level.
[[nodiscard]] std::string LevelOfDensity(float onsetsPerSecond);
// The run speed for a tempo, in the song table's range 12 to 20.
[[nodiscard]] int32_t SpeedOfTempo(float bpm);

class AddedSongJob {
public:
    enum class Stage { Decoding, Analysing, Building, Done };

    // `random` draws the level's choices, as the catalogue's levels are drawn from the engine's.
    AddedSongJob(std::string bytes, std::filesystem::path source, std::string name,
                 const AnalyserOptions& options, engine::Random& random);
    ~AddedSongJob();
    AddedSongJob(const AddedSongJob&) = delete;
    AddedSongJob& operator=(const AddedSongJob&) = delete;

    // Works for about `budget` of real time; returns IsDone().
    bool Advance(std::chrono::steady_clock::duration budget);
    void AdvanceToEnd();
    [[nodiscard]] bool IsDone() const { return stage == Stage::Done; }
    [[nodiscard]] Stage CurrentStage() const { return stage; }
    // 0..1 of the whole job.
    [[nodiscard]] float Progress() const;
    // Empty unless the job failed.
    [[nodiscard]] const std::string& Error() const { return error; }

    // What a finished job made.
    [[nodiscard]] const std::string& Bytes() const { return bytes; }
    // SHA-256 of the bytes, in hexadecimal.
    [[nodiscard]] const std::string& Digest() const { return digest; }
    [[nodiscard]] const std::filesystem::path& Source() const { return source; }
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] float Seconds() const { return seconds; }
    [[nodiscard]] float Bpm() const { return bpm; }
    [[nodiscard]] const std::vector<SongConfig>& Rows() const { return rows; }

private:
    // One slice of the current stage.
    void Step();
    void StepDecoding();
    void StepAnalysing();
    void Build();
    void Fail(std::string text);

    std::string bytes;
    std::string digest;
    std::filesystem::path source;
    std::string name;
    AnalyserOptions options;
    engine::Random& random;
    Stage stage = Stage::Decoding;
    std::unique_ptr<engine::Mp3Decoding> decoding;
    std::unique_ptr<SongAnalyser> analyser;
    MusicAnalysis analysis;
    float seconds = 0.0f;
    float bpm = 0.0f;
    std::vector<SongConfig> rows;
    std::string error;
};

}  // namespace lumatrek
