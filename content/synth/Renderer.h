// Renders a sequenced score to normalised 44.1 kHz stereo samples.
#pragma once

#include <vector>

#include "content/synth/Score.h"
#include "content/synth/Sequencer.h"

namespace synth {

inline constexpr int kSampleRate = 44100;
// Peak level after normalising: -1 dBFS leaves room for the MP3 encoder's overshoot.
inline constexpr float kPeakLevel = 0.89f;
// Time after the last bar for releases and the reverb to die away.
inline constexpr double kTailSeconds = 2.0;

struct StereoAudio {
    int sampleRate = kSampleRate;
    std::vector<float> left;
    std::vector<float> right;

    [[nodiscard]] size_t Frames() const { return left.size(); }
};

[[nodiscard]] StereoAudio Render(const Score& score, const Sequence& sequence);

}  // namespace synth
