// Renders one drum hit: a pitch-swept sine kick, a tone-and-noise snare, a metallic noise hat.
#pragma once

#include <vector>

#include "content/synth/Random.h"
#include "content/synth/Score.h"
#include "content/synth/Sequencer.h"

namespace synth {

// Replaces out with the hit's mono samples, starting at its onset.
void RenderDrum(const Instrument& instrument, const NoteEvent& note, int sampleRate, Random& random,
                std::vector<float>& out);

}  // namespace synth
