#include "src/gameplay/TapCalibration.h"

#include <algorithm>
#include <cmath>

namespace lumatrek {

namespace {

// Offsets further from the median than this many spreads are strays; the spread is the median absolute
// deviation scaled to a normal distribution's standard deviation. The reach has a floor, so steady taps
// keep their small wobble, and a ceiling, so taps scattered all over the beat never make a result.
constexpr double strayFactor = 3.0;
constexpr double madToDeviation = 1.4826;
constexpr double strayFloorSeconds = 0.015;
constexpr double strayCeilingSeconds = 0.08;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

void TapCalibration::Tap(double seconds) {
    if (beatSeconds <= 0.0 || seconds < firstBeat - beatSeconds / 2.0) return;
    const double beat = std::round((seconds - firstBeat) / beatSeconds);
    offsets.push_back(seconds - (firstBeat + beat * beatSeconds));
}

std::optional<int> TapCalibration::OffsetMs() const {
    const std::optional<double> offset = MedianWithoutOutliers(offsets);
    if (!offset) return std::nullopt;
    return static_cast<int>(std::lround(*offset * 1000.0));
}

std::optional<double> TapCalibration::MedianWithoutOutliers(std::span<const double> offsets) {
    if (static_cast<int>(offsets.size()) < leastKept) return std::nullopt;
    const std::vector<double> all(offsets.begin(), offsets.end());
    const double middle = Median(all);
    std::vector<double> distances;
    for (const double offset : all) distances.push_back(std::abs(offset - middle));
    const double reach =
        std::clamp(strayFactor * madToDeviation * Median(distances), strayFloorSeconds, strayCeilingSeconds);
    std::vector<double> kept;
    for (const double offset : all)
        if (std::abs(offset - middle) <= reach) kept.push_back(offset);
    if (static_cast<int>(kept.size()) < leastKept) return std::nullopt;
    return Median(kept);
}

}  // namespace lumatrek
