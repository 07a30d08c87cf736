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

// The beats of `tempo` from its first beat up to `endSeconds`, each carrying the tempo.
[[nodiscard]] std::vector<BeatInfo> BeatGrid(const TempoEstimate& tempo, double endSeconds);

}  // namespace lumatrek
