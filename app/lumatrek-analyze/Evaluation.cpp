#include "app/lumatrek-analyze/Evaluation.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/Mp3Decoder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderFiles.h"
#include "src/tools/OnsetEvaluation.h"
#include "src/tools/SongAnalyser.h"

namespace lumatrek {

namespace {

std::string ScoreLine(const std::string& name, const OnsetScore& score, double audioSeconds,
                      double analysisSeconds) {
    char line[256];
    std::snprintf(
        line, sizeof line,
        "%-6s P %.3f  R %.3f  F %.3f  (%d matched, %d detected, %d true)  %.1f s in %.3f s, %.0fx real time",
        name.c_str(), score.Precision(), score.Recall(), score.FMeasure(), score.matched, score.detected,
        score.truth, audioSeconds, analysisSeconds,
        analysisSeconds > 0.0 ? audioSeconds / analysisSeconds : 0.0);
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
    out << "onsets by " << options.onsetMethod << " at threshold " << options.onsetThreshold
        << ", matched within +-" << kOnsetWindowSeconds * 1000.0 << " ms\n";
    OnsetScore total;
    double totalAudio = 0.0;
    double totalAnalysis = 0.0;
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
        std::vector<double> detected;
        detected.reserve(analysis.onsets.size());
        for (const OnsetInfo& onset : analysis.onsets) detected.push_back(onset.timestamp);
        const OnsetScore score = EvaluateOnsets(detected, *truth);
        const double audio = decoded.clip->LengthSeconds();
        out << ScoreLine(name, score, audio, seconds);
        if (!analysis.beats.empty()) out << ", tempo " << analysis.beats.back().bpm << " bpm";
        out << '\n';
        total += score;
        totalAudio += audio;
        totalAnalysis += seconds;
        ++compared;
    }
    if (compared == 0) {
        errors << "no song could be compared with " << groundTruthFolder.string() << '\n';
        return 1;
    }
    out << ScoreLine("total", total, totalAudio, totalAnalysis) << '\n';
    return status;
}

}  // namespace lumatrek
