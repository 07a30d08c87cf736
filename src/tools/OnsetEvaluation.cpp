/*
 * Ground-truth texts are parsed into times, velocities and tempos, and detected onsets are
 * compared with them by counting one-to-one matches. Each Read function loads a file and passes
 * its text to the matching Parse function, which puts the origin in its error messages. The scores
 * keep only counts, and the ratios are worked out when asked for.
 */
#include "src/tools/OnsetEvaluation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/storage/AtomicFile.h"
#include "engine/text/ParseNumber.h"

namespace lumatrek {

namespace {

// The file's text through `parse`, or a failure when it cannot be read.
template <typename Parse>
auto ReadAndParse(const std::filesystem::path& file, Parse parse)
    -> decltype(parse(std::string_view(), std::string())) {
    const engine::Result<std::string> text = engine::ReadWholeFile(file);
    if (!text) return engine::Failure("cannot read " + file.string());
    // The path serves as the parser's origin, so a bad line is reported with its file.
    return parse(text.Value(), file.string());
}

}  // namespace

// With nothing detected the ratio is undefined: it counts as perfect when there was nothing to
// find and as 0 otherwise. Recall mirrors this for an empty truth.
double OnsetScore::Precision() const {
    return detected > 0 ? static_cast<double>(matched) / detected : (truth == 0 ? 1.0 : 0.0);
}

double OnsetScore::Recall() const {
    return truth > 0 ? static_cast<double>(matched) / truth : (detected == 0 ? 1.0 : 0.0);
}

// The harmonic mean stays near the lower of the two: 8 matches among 10 detections and 16 true
// onsets give 0.8 and 0.5, hence about 0.62. The test avoids dividing by zero when both are 0.
double OnsetScore::FMeasure() const {
    const double precision = Precision();
    const double recall = Recall();
    return precision + recall > 0.0 ? 2.0 * precision * recall / (precision + recall) : 0.0;
}

// Adding counts instead of averaging ratios makes a song with many onsets weigh more in the total.
OnsetScore& OnsetScore::operator+=(const OnsetScore& other) {
    matched += other.matched;
    detected += other.detected;
    truth += other.truth;
    return *this;
}

std::vector<bool> MatchedTruth(const std::vector<double>& detected, const std::vector<double>& truth,
                               double window) {
    // On sorted lists with one window for all, matching each detection to the earliest true onset still
    // within reach gives the largest possible number of one-to-one matches.
    std::vector<bool> matched(truth.size(), false);
    size_t next = 0;
    for (const double time : detected) {
        while (next < truth.size() && truth[next] < time - window) ++next;
        // Advancing past the match keeps a true onset from being used twice. With a window of
        // 0.05, detections 1.00 and 1.04 match truths 0.96 and 1.01; taking the nearest first
        // would pair 1.00 with 1.01 and leave 1.04 without a partner.
        if (next < truth.size() && std::abs(truth[next] - time) <= window) matched[next++] = true;
    }
    return matched;
}

OnsetScore EvaluateOnsets(const std::vector<double>& detected, const std::vector<double>& truth,
                          double window) {
    const std::vector<bool> matched = MatchedTruth(detected, truth, window);
    return {static_cast<int>(std::count(matched.begin(), matched.end(), true)),
            static_cast<int>(detected.size()), static_cast<int>(truth.size())};
}

engine::Result<std::vector<TrueOnset>> ParseTrueOnsets(std::string_view text, const std::string& origin) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::vector<TrueOnset> onsets;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // The first line is skipped whatever it holds. Blank lines are skipped too but still
        // counted, so reported line numbers agree with the text.
        if (lineNumber == 1 || line.empty()) continue;
        const std::string_view cells(line);
        const size_t comma = cells.find(',');
        const std::optional<double> time =
            engine::ParseNumberInRange<double>(cells.substr(0, comma), 0.0, maxOnsetSeconds);
        if (!time) return engine::Failure(origin + ":" + std::to_string(lineNumber) + ": not a time");
        TrueOnset onset{*time, 0};
        // Without a comma the whole line is the time and there is no second comma to look for.
        // "1.5,2" leaves the velocity at 0, while "1.5,2,90" sets it to 90.
        const size_t second = comma == std::string_view::npos ? comma : cells.find(',', comma + 1);
        if (second != std::string_view::npos) {
            const std::optional<int> velocity =
                engine::ParseNumberInRange<int>(cells.substr(second + 1), 1, 127);
            if (!velocity)
                return engine::Failure(origin + ":" + std::to_string(lineNumber) + ": not a velocity");
            onset.velocity = *velocity;
        }
        onsets.push_back(onset);
    }
    return onsets;
}

engine::Result<std::vector<TrueOnset>> ReadTrueOnsets(const std::filesystem::path& file) {
    return ReadAndParse(file, ParseTrueOnsets);
}

// Velocities are checked here as well, so a bad third column fails the text even though only the
// times are returned.
engine::Result<std::vector<double>> ParseOnsetTimes(std::string_view text, const std::string& origin) {
    const engine::Result<std::vector<TrueOnset>> onsets = ParseTrueOnsets(text, origin);
    if (!onsets) return engine::Failure(onsets.Error());
    std::vector<double> times;
    times.reserve(onsets.Value().size());
    for (const TrueOnset& onset : onsets.Value()) times.push_back(onset.time);
    return times;
}

engine::Result<std::vector<double>> ReadOnsetTimes(const std::filesystem::path& file) {
    return ReadAndParse(file, ParseOnsetTimes);
}

// Only the outer blanks are cut off. A text of nothing but blanks has no first character to cut
// from and is turned into a failure before any substring is taken.
engine::Result<double> ParseTrueTempo(std::string_view text, const std::string& origin) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    const std::optional<double> bpm =
        first == std::string_view::npos
            ? std::nullopt
            : engine::ParseNumberInRange<double>(text.substr(first, last - first + 1), 1.0, 1000.0);
    if (!bpm) return engine::Failure(origin + ": not a tempo in beats per minute");
    return *bpm;
}

engine::Result<double> ReadTrueTempo(const std::filesystem::path& file) {
    return ReadAndParse(file, ParseTrueTempo);
}

}  // namespace lumatrek
