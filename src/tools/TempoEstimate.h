// The tempo of a song from its onset rises (one value per analysis hop): the beat period whose grid the
// rises line up with best, weighted towards the tempos music is usually felt at, and the beats of that
// steady grid.
#pragma once

#include <vector>

#include "src/tools/MusicAnalysis.h"

namespace lumatrek {

struct TempoEstimate {
    double bpm = 0.0;  // 0 when the rises show no beat (silence, too short)
    double firstBeatSeconds = 0.0;
};

[[nodiscard]] TempoEstimate EstimateTempo(const std::vector<float>& rises, double hopSeconds,
                                          double slowestBpm, double fastestBpm);

// Doubles the tempo when the onsets say the beat is twice as fast: notes seldom come finer than sixteenths
// or triplets of a beat, so when many gaps between onsets end on an odd eighth (a thirty-second note) or an
// odd sixth, the grid was half the beat's speed. Kept as it is when the double would pass `fastestBpm`.
[[nodiscard]] TempoEstimate SettleOctave(const TempoEstimate& tempo, const std::vector<OnsetInfo>& onsets,
                                         double fastestBpm);

// The beats of `tempo` from its first beat up to `endSeconds`, each carrying the tempo.
[[nodiscard]] std::vector<BeatInfo> BeatGrid(const TempoEstimate& tempo, double endSeconds);

}  // namespace lumatrek
