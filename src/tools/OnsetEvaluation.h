// Scores detected onsets against true ones the usual way: each true onset matches at most one detection
// within +-window seconds; precision, recall and F-measure follow from the matches.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace lumatrek {

inline constexpr double kOnsetWindowSeconds = 0.05;

struct OnsetScore {
    int matched = 0;
    int detected = 0;
    int truth = 0;

    [[nodiscard]] double Precision() const;
    [[nodiscard]] double Recall() const;
    [[nodiscard]] double FMeasure() const;
    OnsetScore& operator+=(const OnsetScore& other);
};

// Both lists in ascending order.
[[nodiscard]] OnsetScore EvaluateOnsets(const std::vector<double>& detected, const std::vector<double>& truth,
                                        double window = kOnsetWindowSeconds);
// Which true onsets a detection matched, by the same one-to-one rule.
[[nodiscard]] std::vector<bool> MatchedTruth(const std::vector<double>& detected,
                                             const std::vector<double>& truth,
                                             double window = kOnsetWindowSeconds);

// The longest song an onset time may belong to: a day.
inline constexpr double maxOnsetSeconds = 24.0 * 60.0 * 60.0;

// One line of a ground truth: its time and, where a third column gives it, the loudest velocity (1 to 127)
// of the notes it merges; 0 when unknown.
struct TrueOnset {
    double time = 0.0;
    int velocity = 0;
};

// A "time,voices[,velocity]" ground-truth text after its header line; a failure naming `origin` and the
// line for a time out of 0 to maxOnsetSeconds or a velocity out of 1 to 127.
[[nodiscard]] engine::Result<std::vector<TrueOnset>> ParseTrueOnsets(std::string_view text,
                                                                     const std::string& origin);
// The same from a file; a failure too when it is unreadable.
[[nodiscard]] engine::Result<std::vector<TrueOnset>> ReadTrueOnsets(const std::filesystem::path& file);

// The first column of a "time,voices" ground-truth text: times from 0 to maxOnsetSeconds; a failure naming
// `origin` and the line for any other cell.
[[nodiscard]] engine::Result<std::vector<double>> ParseOnsetTimes(std::string_view text,
                                                                  const std::string& origin);
// The same from a file; a failure too when it is unreadable.
[[nodiscard]] engine::Result<std::vector<double>> ReadOnsetTimes(const std::filesystem::path& file);

// The synthesiser's "<song>.tempo" text: one number of beats per minute from 1 to 1000, blank space around
// it allowed; a failure naming `origin` for anything else.
[[nodiscard]] engine::Result<double> ParseTrueTempo(std::string_view text, const std::string& origin);
// The same from a file; a failure too when it is unreadable.
[[nodiscard]] engine::Result<double> ReadTrueTempo(const std::filesystem::path& file);

}  // namespace lumatrek
