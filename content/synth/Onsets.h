// The ground truth of a render: note onsets merged within 10 ms, and their CSV form.
#pragma once

#include <string>
#include <vector>

#include "content/synth/Score.h"
#include "content/synth/Sequencer.h"

namespace synth {

inline constexpr double kOnsetMergeSeconds = 0.010;

struct Onset {
    double time = 0.0;
    // Instruments starting at this onset, joined with '+', in order of first sound.
    std::string voices;
};

// Onsets closer than kOnsetMergeSeconds to the first of a group join that group.
[[nodiscard]] std::vector<Onset> CollectOnsets(const Score& score, const Sequence& sequence);
// "time,voices" header, then one onset a line, seconds with 4 decimals.
[[nodiscard]] std::string OnsetsCsv(const std::vector<Onset>& onsets);

}  // namespace synth
