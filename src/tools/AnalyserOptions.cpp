/*
 * Fills the analyser's options from the settings and tests whether the values fit together.
 * Reading and checking are separate steps: FromSettings takes over what the settings hold without
 * judging it, so a caller has to run Check before relying on the result. Check stops at the first
 * group that fails and names only that one.
 */
#include "src/tools/AnalyserOptions.h"

#include "engine/settings/Settings.h"

namespace lumatrek {

AnalyserOptions AnalyserOptions::FromSettings(const engine::Settings& settings) {
    // A default-built copy supplies the fallbacks, so the default numbers stand in the header
    // alone.
    const AnalyserOptions defaults;
    AnalyserOptions options;
    options.windowSize = settings.GetInt("analyzer.windowSize", defaults.windowSize);
    options.hopSize = settings.GetInt("analyzer.hopSize", defaults.hopSize);
    options.bandCount = settings.GetInt("analyzer.bandCount", defaults.bandCount);
    options.lowestHz = settings.GetFloat("analyzer.lowestHz", defaults.lowestHz);
    options.highestHz = settings.GetFloat("analyzer.highestHz", defaults.highestHz);
    options.compression = settings.GetFloat("analyzer.compression", defaults.compression);
    options.riseLagHops = settings.GetInt("analyzer.riseLagHops", defaults.riseLagHops);
    options.recentMs = settings.GetFloat("analyzer.recentMs", defaults.recentMs);
    options.onsetThreshold = settings.GetFloat("analyzer.onsetThreshold", defaults.onsetThreshold);
    options.peakMs = settings.GetFloat("analyzer.peakMs", defaults.peakMs);
    options.averageBeforeMs = settings.GetFloat("analyzer.averageBeforeMs", defaults.averageBeforeMs);
    options.averageAfterMs = settings.GetFloat("analyzer.averageAfterMs", defaults.averageAfterMs);
    options.minInterOnsetMs = settings.GetFloat("analyzer.minInterOnsetMs", defaults.minInterOnsetMs);
    options.slowestBpm = settings.GetFloat("analyzer.slowestBpm", defaults.slowestBpm);
    options.fastestBpm = settings.GetFloat("analyzer.fastestBpm", defaults.fastestBpm);
    return options;
}

engine::Result<void> AnalyserOptions::Check() const {
    // A power of two has a single bit set, and subtracting one flips it and all bits below: 1024 &
    // 1023 is 0, while 1000 & 999 is 992.
    const bool powerOfTwo = windowSize > 0 && (windowSize & (windowSize - 1)) == 0;
    // A hop longer than the window would leave samples between two frames that no frame covers.
    if (!powerOfTwo || hopSize <= 0 || hopSize > windowSize) {
        return engine::Failure("the window must be a power of two and the hop no longer than it");
    }
    if (bandCount <= 0 || lowestHz < 0.0f || highestHz <= lowestHz) {
        return engine::Failure("the bands need a count and a rising frequency range");
    }
    if (compression <= 0.0f || riseLagHops <= 0 || recentMs < 0.0f || onsetThreshold < 0.0f) {
        return engine::Failure(
            "compression and rise lag must be positive, the recent stretch and the threshold not negative");
    }
    if (peakMs < 0.0f || averageBeforeMs < 0.0f || averageAfterMs < 0.0f || minInterOnsetMs < 0.0f) {
        return engine::Failure("the peak windows cannot be negative");
    }
    // Over a full octave, any tempo can be doubled or halved until it lies in the range: with 50
    // to 220, 240 becomes 120 and 30 becomes 60.
    if (slowestBpm <= 0.0f || fastestBpm < 2.0f * slowestBpm) {
        return engine::Failure("the tempo range must be positive and span at least an octave");
    }
    return engine::Result<void>::Success();
}

}  // namespace lumatrek
