// Renders one pitched note of a synth instrument: oscillators, amplitude envelope and a swept low-pass
// filter.
#pragma once

#include <vector>

#include "content/synth/Random.h"
#include "content/synth/Score.h"
#include "content/synth/Sequencer.h"

namespace synth {

// Replaces out with the note's mono samples, starting at the note's onset.
void RenderTone(const Instrument& instrument, const NoteEvent& note, int sampleRate, Random& random,
                std::vector<float>& out);

}  // namespace synth
