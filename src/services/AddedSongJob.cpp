#include "src/services/AddedSongJob.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/storage/AtomicFile.h"
#include "src/core/Sha256.h"
#include "src/services/AddRefusals.h"
#include "src/services/AddedSongs.h"
#include "src/tools/SongConverter.h"

namespace lumatrek {

namespace {

// Audio decoded or analysed between two looks at the clock.
constexpr double kSliceSeconds = 1.0;
// Shares of the whole job: decoding, then analysing; building and storing take the rest.
constexpr float kDecodeShare = 0.25f;
constexpr float kAnalyseShare = 0.7f;
// A peak below this (about -60 dB of full scale) is silence, whatever an onset detector makes of it.
constexpr float kSilentPeak = 0.001f;
// Onsets per second at which the catalogue's levels turn from easy to normal and from normal to hard.
constexpr float kNormalDensity = 4.0f;
constexpr float kHardDensity = 6.5f;
// The table's slowest and fastest songs and their speeds.
constexpr float kSlowBpm = 82.0f;
constexpr float kFastBpm = 168.0f;
constexpr int32_t kSlowSpeed = 12;
constexpr int32_t kFastSpeed = 20;
constexpr size_t kMaxNameBytes = 80;
// Twenty minutes at the highest bitrate take under 50 MB; room for cover pictures in the tags.
constexpr std::uintmax_t kMaxFileBytes = 100 * 1024 * 1024;
// Fewer onsets than this a second (the catalogue's sparsest song has almost three) is a steady sound, not
// a rhythm to run to.
constexpr float kMinOnsetsPerSecond = 0.5f;

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Control characters go (a name is one line); the text is cut on a character boundary.
std::string Clean(std::string_view text) {
    std::string clean;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        clean += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    clean = Trimmed(clean);
    if (clean.size() > kMaxNameBytes) {
        size_t cut = kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
        clean = Trimmed(clean.substr(0, cut));
    }
    return clean;
}

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

engine::Result<std::string> ReadSongFile(const std::filesystem::path& mp3) {
    // Checked before reading: a film or a disk image named .mp3 must not fill the memory.
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(mp3, error); !error && size > kMaxFileBytes) {
        return engine::Failure(std::string(AddRefusal::TooLarge) + " (" +
                               std::to_string(size / (1024 * 1024)) + " MB): " + mp3.string());
    }
    engine::Result<std::string> bytes = engine::ReadWholeFile(mp3);
    if (!bytes) return engine::Failure(std::string(AddRefusal::Unreadable) + ": " + bytes.Error());
    if (!engine::LooksLikeMp3(bytes.Value()))
        return engine::Failure(std::string(AddRefusal::NotMp3) + ": " + mp3.string());
    return bytes;
}

std::string AddedSongName(std::string_view given, std::string_view title, std::string_view fileStem) {
    for (const std::string_view each : {given, title, fileStem}) {
        if (std::string clean = Clean(each); !clean.empty()) return clean;
    }
    return "MP3";
}

std::string LevelOfDensity(float onsetsPerSecond) {
    if (onsetsPerSecond < kNormalDensity) return "Easy";
    return onsetsPerSecond < kHardDensity ? "Normal" : "Hard";
}

int32_t SpeedOfTempo(float bpm) {
    const float share = (bpm - kSlowBpm) / (kFastBpm - kSlowBpm);
    const auto speed = static_cast<int32_t>(
        std::lround(static_cast<float>(kSlowSpeed) + share * static_cast<float>(kFastSpeed - kSlowSpeed)));
    return std::clamp(speed, kSlowSpeed, kFastSpeed);
}

AddedSongJob::AddedSongJob(std::string bytes, std::filesystem::path source, std::string name,
                           const AnalyserOptions& options, engine::Random& random)
    : bytes(std::move(bytes)),
      digest(Sha256Hex(this->bytes)),
      source(std::move(source)),
      name(std::move(name)),
      options(options),
      random(random),
      decoding(std::make_unique<engine::Mp3Decoding>(this->bytes, this->source.stem().string())) {}

AddedSongJob::~AddedSongJob() = default;

bool AddedSongJob::Advance(std::chrono::steady_clock::duration budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    do {
        Step();
    } while (!IsDone() && std::chrono::steady_clock::now() < end);
    return IsDone();
}

void AddedSongJob::AdvanceToEnd() {
    while (!IsDone()) Step();
}

float AddedSongJob::Progress() const {
    switch (stage) {
        case Stage::Decoding:
            return kDecodeShare * decoding->Progress();
        case Stage::Analysing:
            return kDecodeShare + kAnalyseShare * analyser->Progress();
        case Stage::Building:
            return kDecodeShare + kAnalyseShare;
        case Stage::Done:
            return 1.0f;
    }
    return 1.0f;
}

void AddedSongJob::Step() {
    switch (stage) {
        case Stage::Decoding:
            return StepDecoding();
        case Stage::Analysing:
            return StepAnalysing();
        case Stage::Building:
            return Build();
        case Stage::Done:
            return;
    }
}

void AddedSongJob::StepDecoding() {
    const bool done = decoding->Advance(kSliceSeconds);
    // A song far too long is refused before all of it is in memory.
    if (decoding->ExpectedSeconds() > AddedSongs::MaxSeconds ||
        decoding->DecodedSeconds() > AddedSongs::MaxSeconds) {
        return Fail(std::string(AddRefusal::TooLong) + ": " + source.string());
    }
    if (!done) return;
    engine::Result<engine::DecodedMp3> result = decoding->TakeResult();
    decoding.reset();
    if (!result)
        return Fail(std::string(AddRefusal::Undecodable) + " (" + result.Error() + "): " + source.string());
    engine::DecodedMp3& decoded = result.Value();
    seconds = decoded.clip->LengthSeconds();
    if (seconds > AddedSongs::MaxSeconds)
        return Fail(std::string(AddRefusal::TooLong) + ": " + source.string());
    if (seconds < AddedSongs::MinSeconds) {
        return Fail(std::string(AddRefusal::TooShort) + " (" + OneDecimal(seconds) +
                    " s): " + source.string());
    }
    float peak = 0.0f;
    for (const float sample : decoded.clip->Samples()) peak = std::max(peak, std::abs(sample));
    if (peak < kSilentPeak) return Fail(std::string(AddRefusal::Silent) + ": " + source.string());
    name = AddedSongName(name, decoded.title, source.stem().string());
    analyser = std::make_unique<SongAnalyser>(std::move(decoded.clip), options);
    stage = Stage::Analysing;
}

void AddedSongJob::StepAnalysing() {
    if (!analyser->Advance(kSliceSeconds)) return;
    engine::Result<MusicAnalysis> result = analyser->TakeResult();
    analyser.reset();
    if (!result) return Fail(std::string(AddRefusal::Unanalysable) + ": " + result.Error());
    analysis = std::move(result).Value();
    stage = Stage::Building;
}

void AddedSongJob::Build() {
    // Without onsets there are no blocks, and without a tempo no half-beat rule.
    if (static_cast<float>(analysis.onsets.size()) < seconds * kMinOnsetsPerSecond ||
        analysis.beats.empty() || analysis.beats.back().bpm <= 0.0f)
        return Fail(std::string(AddRefusal::NoRhythm) + ": " + source.string());
    bpm = analysis.beats.back().bpm;
    rows = ConvertOnsets(analysis.onsets, analysis.beats.back(), random);
    stage = Stage::Done;
}

void AddedSongJob::Fail(std::string text) {
    error = std::move(text);
    decoding.reset();
    analyser.reset();
    rows.clear();
    stage = Stage::Done;
}

}  // namespace lumatrek
