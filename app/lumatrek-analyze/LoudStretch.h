// What a player feels of a level on loud music: the longest stretch where the song plays above its own
// median loudness and no block comes.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace lumatrek {

// Seconds of the longest run of loud audio (short windows louder than the song's median window) holding
// none of `blockTimes` (ascending).
[[nodiscard]] double LongestLoudStretchWithoutBlock(const engine::AudioClip& clip,
                                                    const std::vector<double>& blockTimes);

}  // namespace lumatrek
