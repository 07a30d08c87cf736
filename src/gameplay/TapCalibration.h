// Taps along a steady beat, each measured against the nearest beat: the player's offset is the median of
// them once the stray ones (a missed beat, a double tap) are dropped.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace lumatrek {

class TapCalibration {
public:
    // Taps the measurement takes; fewer kept ones than `leastKept` give no result.
    static constexpr int tapsWanted = 16;
    static constexpr int leastKept = 8;

    // Beats at `firstBeat` and every `beatSeconds` after it, on the caller's clock.
    TapCalibration(double firstBeat, double beatSeconds) : firstBeat(firstBeat), beatSeconds(beatSeconds) {}

    // A tap at `seconds`; one before the first beat is half a beat away is not counted.
    void Tap(double seconds);
    [[nodiscard]] int Taps() const { return static_cast<int>(offsets.size()); }
    [[nodiscard]] bool Done() const { return Taps() >= tapsWanted; }
    // The taps' offset in whole milliseconds (positive: after the beat), once enough of them agree.
    [[nodiscard]] std::optional<int> OffsetMs() const;
    // The time of beat `beat`, counting from 0.
    [[nodiscard]] double BeatTime(int beat) const { return firstBeat + beat * beatSeconds; }
    [[nodiscard]] double BeatSeconds() const { return beatSeconds; }

    // The median of the offsets lying near the median of all of them; none when fewer than `leastKept` do.
    [[nodiscard]] static std::optional<double> MedianWithoutOutliers(std::span<const double> offsets);

private:
    double firstBeat;
    double beatSeconds;
    std::vector<double> offsets;
};

}  // namespace lumatrek
