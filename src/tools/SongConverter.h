// Turns the onsets found in a song into level rows for the analysis tool: each onset gets a block kind, a
// sideways position taken from the ten position patterns, its strength and the kind's extra value.
#pragma once

#include <vector>

#include "engine/loop/Random.h"
#include "src/config/SongConfig.h"
#include "src/tools/MusicAnalysis.h"

namespace lumatrek {

// The ten position patterns (lateral x positions), in order 1 to 10.
[[nodiscard]] const std::vector<std::vector<float>>& PositionPatterns();

// The row's loudness from an onset strength: an eighth of it, never above 1, kept to tenths (a tie goes
// to the even tenth).
[[nodiscard]] float LoudnessOf(float strength);

// The block events of a song's onsets (in time order); `lastBeat` gives the song's end for the colour
// steps and the tempo for the half-beat rule, and must have a positive bpm.
[[nodiscard]] std::vector<SongConfig> ConvertOnsets(const std::vector<OnsetInfo>& onsets,
                                                    const BeatInfo& lastBeat, engine::Random& random);

}  // namespace lumatrek
