/*
 * Produces a note's gain sample by sample: a linear attack, an exponential fall to the sustain
 * level, then an exponential release once the gate ends. All times become sample counts or
 * per-sample factors in the constructor, so Next only multiplies and counts.
 */
#include "content/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

Envelope::Envelope(double attack, double decay, double sustain, double release, double gate, int sampleRate)
    : attackSamples(std::max(1.0, attack * sampleRate)),
      decayRate(std::exp(-kSettleConstants / std::max(1.0, decay * sampleRate))),
      releaseRate(std::exp(-kSettleConstants / std::max(1.0, release * sampleRate))),
      sustain(sustain),
      gateSamples(std::max(1, static_cast<int>(gate * sampleRate))),
      lengthSamples(gateSamples + static_cast<int>(release * sampleRate) + 1) {}

double Envelope::Next() {
    if (position < gateSamples) {
        if (position < attackSamples) {
            level = std::max(level, position / attackSamples);
        } else {
            decayPart *= decayRate;
            level = sustain + (1.0 - sustain) * decayPart;
        }
        // Tracking the level throughout the gate lets the release start from wherever the note got
        // to, even in mid-attack, without a jump.
        releaseLevel = level;
    } else {
        releaseLevel *= releaseRate;
        level = releaseLevel;
    }
    ++position;
    // The last samples ramp to zero so a cut tail never clicks.
    const int left = lengthSamples - position;
    return left < 64 ? level * std::max(0, left) / 64.0 : level;
}

}  // namespace synth
