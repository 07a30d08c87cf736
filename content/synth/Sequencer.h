// Turns a score into timed notes: the arrangement laid out in seconds, with swing and seeded humanising.
#pragma once

#include <vector>

#include "content/synth/Score.h"

namespace synth {

// Silence before the first bar, so the first onset is not on the very first sample.
inline constexpr double kLeadInSeconds = 0.25;

struct NoteEvent {
    double time = 0.0;
    double length = 0.0;
    int instrument = 0;
    int midi = 60;
    double velocity = 0.8;
    bool open = false;
};

struct Sequence {
    std::vector<NoteEvent> notes;
    // End of the last bar; the render adds a tail for releases and reverb.
    double endSeconds = 0.0;
};

[[nodiscard]] Sequence BuildSequence(const Score& score);

}  // namespace synth
