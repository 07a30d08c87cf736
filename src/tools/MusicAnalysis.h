// What the music analyser finds in a song: its onsets with their strength and its beats with the tempo,
// both in time order.
#pragma once

#include <vector>

namespace lumatrek {

struct OnsetInfo {
    float timestamp = 0.0f;  // seconds from the start of the song
    // Loudness of the onset, scaled so that strength x 0.125 runs from 0 to 1 over a song.
    float strength = 0.0f;
};

struct BeatInfo {
    float timestamp = 0.0f;
    float bpm = 0.0f;  // the tempo estimate at this beat
};

struct MusicAnalysis {
    std::vector<OnsetInfo> onsets;
    std::vector<BeatInfo> beats;
};

}  // namespace lumatrek
