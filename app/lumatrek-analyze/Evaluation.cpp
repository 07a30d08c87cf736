#include "app/lumatrek-analyze/Evaluation.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/lumatrek-analyze/AubioTools.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderFiles.h"
#include "src/tools/OnsetEvaluation.h"
#include "src/tools/SongAnalyser.h"

namespace lumatrek {

namespace {

// A detected tempo within this share of the true one reads the right tempo (not a multiple of it).
constexpr double kTempoTolerance = 0.04;

std::string Number(const std::optional<double>& value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

std::string ScoreLine(const std::string& name, const OnsetScore& score, const std::string& tempi,
                      double ourSeconds, const std::optional<double>& aubioSeconds) {
    char line[320];
    std::snprintf(
        line, sizeof line, "%-14s F %.3f  P %.3f  R %.3f  %-16s %7.3f s  %8s s  %6s", name.c_str(),
        score.FMeasure(), score.Precision(), score.Recall(), tempi.c_str(), ourSeconds,
        Number(aubioSeconds, "%.3f").c_str(),
        Number(aubioSeconds ? std::optional<double>(ourSeconds / *aubioSeconds) : std::nullopt, "%.2fx")
            .c_str());
    return line;
}

}  // namespace

int EvaluateSongs(const std::filesystem::path& songFolder, const std::filesystem::path& groundTruthFolder,
                  const AnalyserOptions& options, std::ostream& out, std::ostream& errors) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(groundTruthFolder, ignored)) {
        errors << "the ground-truth folder does not exist: " << groundTruthFolder.string() << '\n';
        return 1;
    }
    const std::vector<std::filesystem::path> songs =
        engine::FilesWithExtension(songFolder, ".mp3").ValueOr({});
    if (songs.empty()) {
        errors << "no *.mp3 in " << songFolder.string() << '\n';
        return 1;
    }
    const bool withAubio = TimeAubioTools(songs.front()).has_value();
    out << "onsets within +-" << kOnsetWindowSeconds * 1000.0 << " ms at threshold " << options.onsetThreshold
        << "; tempo true/detected in bpm; time of our pass (decode and analysis) against "
        << (withAubio ? "aubioonset + aubiotrack on the same file" : "the aubio pair: aubio tools not found")
        << '\n';
    out << "song           F      P      R      tempo              ours         aubio   ratio\n";
    OnsetScore total;
    double totalOurs = 0.0;
    double totalAubio = 0.0;
    int tempoRight = 0;
    int tempoKnown = 0;
    int status = 0;
    int compared = 0;
    for (const std::filesystem::path& song : songs) {
        const std::string name = song.stem().string();
        std::string error;
        const std::optional<std::vector<double>> truth =
            ReadOnsetTimes(groundTruthFolder / (name + ".onsets.csv"), error);
        const engine::Result<std::string> bytes = engine::ReadWholeFile(song);
        if (!truth || !bytes) {
            errors << name << ": " << (bytes ? error : "cannot read " + song.string()) << '\n';
            status = 1;
            continue;
        }
        const std::filesystem::path tempoFile = groundTruthFolder / (name + ".tempo");
        std::optional<double> trueBpm;
        if (std::filesystem::exists(tempoFile, ignored)) {
            trueBpm = ReadTrueTempo(tempoFile, error);
            if (!trueBpm) {
                errors << name << ": " << error << '\n';
                status = 1;
                continue;
            }
        }
        // Timed from the bytes in memory: decoding, onsets and beats, as one pass.
        const auto start = std::chrono::steady_clock::now();
        const engine::Mp3DecodeResult decoded = engine::Mp3Decoder::Decode(bytes.Value(), name);
        if (!decoded.clip) {
            errors << name << ": " << decoded.error << '\n';
            status = 1;
            continue;
        }
        SongAnalyser analyser(decoded.clip, options);
        analyser.AdvanceToEnd();
        const MusicAnalysis analysis = analyser.TakeResult();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!analyser.Error().empty()) {
            errors << name << ": " << analyser.Error() << '\n';
            return 1;
        }
        const std::optional<double> aubioSeconds = withAubio ? TimeAubioTools(song) : std::nullopt;
        std::vector<double> detected;
        detected.reserve(analysis.onsets.size());
        for (const OnsetInfo& onset : analysis.onsets) detected.push_back(onset.timestamp);
        const OnsetScore score = EvaluateOnsets(detected, *truth);
        const std::optional<double> detectedBpm =
            analysis.beats.empty() ? std::nullopt : std::optional<double>(analysis.beats.back().bpm);
        if (trueBpm) {
            ++tempoKnown;
            if (detectedBpm && std::abs(*detectedBpm / *trueBpm - 1.0) <= kTempoTolerance) ++tempoRight;
        }
        out << ScoreLine(name, score, Number(trueBpm, "%.0f") + " / " + Number(detectedBpm, "%.1f"), seconds,
                         aubioSeconds)
            << '\n';
        total += score;
        totalOurs += seconds;
        if (aubioSeconds) totalAubio += *aubioSeconds;
        ++compared;
    }
    if (compared == 0) {
        errors << "no song could be compared with " << groundTruthFolder.string() << '\n';
        return 1;
    }
    out << ScoreLine("total", total, std::to_string(tempoRight) + "/" + std::to_string(tempoKnown) + " right",
                     totalOurs, withAubio ? std::optional<double>(totalAubio) : std::nullopt)
        << '\n';
    return status;
}

}  // namespace lumatrek
