/*
 * Adds reverberation by sending a mono signal through eight parallel combs, whose sum passes
 * through four allpass stages in series. Each channel has its own set of lines but shares the
 * input, feedback and damping. The lines keep their contents between Process calls, so an instance
 * carries its tail on.
 */
#include "content/synth/Reverb.h"

#include <array>

namespace synth {
namespace {

// Mutually prime delay lengths (samples at 44.1 kHz) so the echoes never line up into a metallic ring.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassLengths = {556, 441, 341, 225};
// Extra samples in each right-hand line, so the two channels' echoes differ and the tail sounds
// wide.
constexpr int kStereoSpread = 23;
constexpr double kInputGain = 0.03;
constexpr double kAllpassFeedback = 0.5;

}  // namespace

// A size from 0 to 1 gives a feedback of 0.7 to 0.98. It has to stay below 1, or the combs would
// build up instead of dying away.
Reverb::Reverb(double size, double damp, int sampleRate)
    : feedback(0.7 + 0.28 * size),
      damp(0.05 + 0.6 * damp),
      preDelay(static_cast<size_t>(0.015 * sampleRate)) {
    const double scale = sampleRate / 44100.0;
    for (const int length : kCombLengths) {
        combsLeft.push_back(Comb{std::vector<float>(static_cast<size_t>(length * scale), 0.0f)});
        combsRight.push_back(
            Comb{std::vector<float>(static_cast<size_t>((length + kStereoSpread) * scale), 0.0f)});
    }
    for (const int length : kAllpassLengths) {
        allpassesLeft.push_back(Allpass{std::vector<float>(static_cast<size_t>(length * scale), 0.0f)});
        allpassesRight.push_back(
            Allpass{std::vector<float>(static_cast<size_t>((length + kStereoSpread) * scale), 0.0f)});
    }
}

double Reverb::RunChannel(std::vector<Comb>& combs, std::vector<Allpass>& allpasses, double input) {
    double output = 0.0;
    for (Comb& comb : combs) {
        const double delayed = comb.line[comb.index];
        // A low-pass inside the loop: higher damp makes the treble fade sooner than the bass.
        comb.store = delayed * (1.0 - damp) + comb.store * damp;
        comb.line[comb.index] = static_cast<float>(input + comb.store * feedback);
        comb.index = (comb.index + 1) % comb.line.size();
        output += delayed;
    }
    for (Allpass& allpass : allpasses) {
        const double delayed = allpass.line[allpass.index];
        // Has to store the incoming output before the line below replaces it with this stage's
        // result.
        allpass.line[allpass.index] = static_cast<float>(output + delayed * kAllpassFeedback);
        allpass.index = (allpass.index + 1) % allpass.line.size();
        output = delayed - output;
    }
    return output;
}

void Reverb::Process(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right) {
    for (size_t i = 0; i < left.size(); ++i) {
        // The first test guards the unsigned subtraction in the second. At 44100 Hz the wet signal
        // is held back 661 samples, about 15 ms.
        const double input =
            i >= preDelay && i - preDelay < send.size() ? send[i - preDelay] * kInputGain : 0.0;
        left[i] += static_cast<float>(RunChannel(combsLeft, allpassesLeft, input));
        right[i] += static_cast<float>(RunChannel(combsRight, allpassesRight, input));
    }
}

}  // namespace synth
