#include "src/tools/OnsetEvaluation.h"

#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/storage/AtomicFile.h"
#include "engine/text/ParseNumber.h"

namespace lumatrek {

double OnsetScore::Precision() const {
    return detected > 0 ? static_cast<double>(matched) / detected : (truth == 0 ? 1.0 : 0.0);
}

double OnsetScore::Recall() const {
    return truth > 0 ? static_cast<double>(matched) / truth : (detected == 0 ? 1.0 : 0.0);
}

double OnsetScore::FMeasure() const {
    const double precision = Precision();
    const double recall = Recall();
    return precision + recall > 0.0 ? 2.0 * precision * recall / (precision + recall) : 0.0;
}

OnsetScore& OnsetScore::operator+=(const OnsetScore& other) {
    matched += other.matched;
    detected += other.detected;
    truth += other.truth;
    return *this;
}

OnsetScore EvaluateOnsets(const std::vector<double>& detected, const std::vector<double>& truth,
                          double window) {
    // On sorted lists with one window for all, matching each detection to the earliest true onset still
    // within reach gives the largest possible number of one-to-one matches.
    OnsetScore score{0, static_cast<int>(detected.size()), static_cast<int>(truth.size())};
    size_t next = 0;
    for (const double time : detected) {
        while (next < truth.size() && truth[next] < time - window) ++next;
        if (next < truth.size() && std::abs(truth[next] - time) <= window) {
            ++score.matched;
            ++next;
        }
    }
    return score;
}

std::optional<std::vector<double>> ParseOnsetTimes(std::string_view text, const std::string& origin,
                                                   std::string& error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::vector<double> times;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (lineNumber == 1 || line.empty()) continue;
        const size_t comma = line.find(',');
        const std::optional<double> time =
            engine::ParseNumberInRange<double>(std::string_view(line).substr(0, comma), 0.0, maxOnsetSeconds);
        if (!time) {
            error = origin + ":" + std::to_string(lineNumber) + ": not a time";
            return std::nullopt;
        }
        times.push_back(*time);
    }
    return times;
}

std::optional<std::vector<double>> ReadOnsetTimes(const std::filesystem::path& file, std::string& error) {
    const engine::Result<std::string> text = engine::ReadWholeFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return ParseOnsetTimes(text.Value(), file.string(), error);
}

std::optional<double> ParseTrueTempo(std::string_view text, const std::string& origin, std::string& error) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    const std::optional<double> bpm =
        first == std::string_view::npos
            ? std::nullopt
            : engine::ParseNumberInRange<double>(text.substr(first, last - first + 1), 1.0, 1000.0);
    if (!bpm) error = origin + ": not a tempo in beats per minute";
    return bpm;
}

std::optional<double> ReadTrueTempo(const std::filesystem::path& file, std::string& error) {
    const engine::Result<std::string> text = engine::ReadWholeFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return ParseTrueTempo(text.Value(), file.string(), error);
}

}  // namespace lumatrek
