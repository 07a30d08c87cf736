// Tuning of the music analyser: the onset method and threshold (chosen by measuring against the
// synthesised songs' true onsets) and the analysis frame sizes. Read from the "analyzer" settings.
#pragma once

#include <string>

namespace engine {
class Settings;
}

namespace lumatrek {

struct AnalyserOptions {
    std::string onsetMethod = "mkl";
    float onsetThreshold = 0.15f;
    // Onsets closer than this to the previous one are dropped.
    float minInterOnsetMs = 20.0f;
    // Frames quieter than this are never onsets.
    float silenceDb = -70.0f;
    // Onsets are looked for at 1/onsetDecimation of the song's rate; window and hop in those samples.
    int onsetDecimation = 4;
    int windowSize = 256;
    int hopSize = 64;
    // The beat tracker hears the song at 1/tempoDecimation of its rate (beats need no treble), one step
    // every tempoHopFactor onset hops; its window is in those slower samples.
    int tempoDecimation = 4;
    int tempoHopFactor = 1;
    int tempoWindowSize = 256;

    [[nodiscard]] static AnalyserOptions FromSettings(const engine::Settings& settings);
};

}  // namespace lumatrek
