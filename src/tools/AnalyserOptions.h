// Tuning of the music analyser: the spectrum it looks at, how onsets are picked from its rises, and the
// tempo range. Chosen by scoring synthesised songs and rendered compositions against their true onsets;
// read from the "analyzer" settings.
#pragma once

#include "engine/Result.h"

namespace engine {
class Settings;
}

namespace lumatrek {

struct AnalyserOptions {
    // Spectrum frames, in samples at 44.1 kHz (the same length in time at other rates): the window and the
    // step between frames.
    int windowSize = 1024;
    int hopSize = 256;
    // Mel bands the spectrum is summed into, between these frequencies (capped at half the song's rate).
    int bandCount = 160;
    float lowestHz = 30.0f;
    float highestHz = 16000.0f;
    // Band energies are compared as log(1 + compression x energy), so quiet sounds count too.
    float compression = 1000.0f;
    // A band's rise is measured against its loudest level (or its neighbours') from riseLagHops back to
    // recentMs back, so a wavering note or an echo of one does not count as a new one.
    int riseLagHops = 3;
    float recentMs = 30.0f;
    // An onset is a rise peak that stands this far above the rises around it...
    float onsetThreshold = 6.0f;
    // ...is the largest within +-peakMs, measured against the mean from averageBeforeMs before it to
    // averageAfterMs after it...
    float peakMs = 17.0f;
    float averageBeforeMs = 100.0f;
    float averageAfterMs = 60.0f;
    // ...and comes at least this long after the previous onset.
    float minInterOnsetMs = 30.0f;
    // The tempo is looked for in this range.
    float slowestBpm = 50.0f;
    float fastestBpm = 220.0f;

    [[nodiscard]] static AnalyserOptions FromSettings(const engine::Settings& settings);
    // Fails with what is wrong when the options cannot run together.
    [[nodiscard]] engine::Result<void> Check() const;
};

}  // namespace lumatrek
