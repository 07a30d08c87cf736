/*
 * Each onset becomes one level row with a time, a loudness, a sideways position and a block kind.
 * Positions follow a randomly chosen pattern until it runs out, and special kinds are spread over
 * the song by time or by row count. The random draws happen in a fixed order, so adding or moving
 * one changes the level that a given generator state produces.
 */
#include "src/tools/SongConverter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace lumatrek {

namespace {

// Inclusive at both ends, as the conversion rules count them.
int RandomBetween(engine::Random& random, int low, int high) {
    return random.Range(low, high + 1);
}

const std::vector<float>& RandomPattern(engine::Random& random) {
    const std::vector<std::vector<float>>& patterns = PositionPatterns();
    return patterns[static_cast<size_t>(random.Range(0, static_cast<int>(patterns.size())))];
}

}  // namespace

// Built once and kept for the whole run, so ConvertOnsets can hold a pointer to a pattern. The
// positions stay within 1.8 of the centre, inside the track's half width.
const std::vector<std::vector<float>>& PositionPatterns() {
    static const std::vector<std::vector<float>> patterns = {
        {0, -0.6f, -1.2f, -1.8f, -1.8f, -1.2f, -0.6f, 0, 0.6f, 1.2f, 1.8f, 1.8f, 1.2f, 0.6f, 0},
        {0, 0.6f, 1.2f, 1.8f, 1.8f, 1.2f, 0.6f, 0, -0.6f, -1.2f, -1.8f, -1.8f, -1.2f, -0.6f, 0},
        {-0.6f, 0.6f, -0.6f, 0.6f, -0.6f, 0.6f, -0.6f, 0.6f},
        {0.6f, -0.6f, 0.6f, -0.6f, 0.6f, -0.6f, 0.6f, -0.6f},
        {0, 0.6f, 1.2f, 1.8f, 1.8f, 1.2f, 0.6f, 0},
        {0, -0.6f, -1.2f, -1.8f, -1.8f, -1.2f, -0.6f, 0},
        {0, 0.6f, 0, -0.6f, 0, 0.6f, 0, -0.6f, 0, 0.6f, 0},
        {0, -0.6f, 0, 0.6f, 0, -0.6f, 0, 0.6f, 0, -0.6f, 0},
        {-1, 1, -1, 1, -1, 1, -1, 1, -1, 1},
        {1, -1, 1, -1, 1, -1, 1, -1, 1, -1},
    };
    return patterns;
}

// The result has steps of 0.1: strength 2 gives 0.25 and rounds to 0.2, while 6 gives 0.75 and
// rounds to 0.8.
float LoudnessOf(float strength) {
    const double loudness = std::min(static_cast<double>(strength * 0.125f), 1.0);
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    return static_cast<float>(std::nearbyint(loudness * 10.0) / 10.0);
}

std::vector<SongConfig> ConvertOnsets(const std::vector<OnsetInfo>& onsets, const BeatInfo& lastBeat,
                                      engine::Random& random) {
    const auto n = static_cast<int32_t>(onsets.size());
    const int32_t a = RandomBetween(random, 5, 10);
    const int32_t b = RandomBetween(random, 5, 9);
    const int32_t segA = n / a;
    const int32_t segB = n / b;
    const std::vector<float>* pattern = &RandomPattern(random);
    size_t j = 0;
    int32_t i = 1;
    int32_t c = 1;
    int32_t d = 1;
    // At 120 beats per minute this is 0.25 seconds.
    const float halfBeat = 60.0f / lastBeat.bpm * 0.5f;
    const float songEnd = lastBeat.timestamp;

    std::vector<SongConfig> rows;
    rows.reserve(onsets.size());
    for (int32_t k = 0; k < n; ++k) {
        const float t = onsets[static_cast<size_t>(k)].timestamp;
        SongConfig row;
        row.id = k + 1;
        row.time = t;
        row.strength = LoudnessOf(onsets[static_cast<size_t>(k)].strength);
        // The first row has no earlier onset to measure a gap from, so it keeps the default
        // position and kind.
        if (k == 0) {
            rows.push_back(row);
            continue;
        }
        row.posx = (*pattern)[j];
        // Onsets less than half a beat apart keep the position of the one before.
        if (t - onsets[static_cast<size_t>(k - 1)].timestamp >= halfBeat) ++j;
        // Checked right after the step so that j is valid for the next row; the same pattern may
        // be drawn again.
        if (j == pattern->size()) {
            pattern = &RandomPattern(random);
            j = 0;
        }
        // Two colour steps at most, at 33% and 66% of the time up to the last beat: 66 and 132
        // seconds for 200. A counter advances only when its kind is placed, so a mark lost to an
        // earlier branch passes to a later row. With segA 20 and segB 15, row 60 is due for both;
        // it becomes Moving and the Obstacle waits for row 61.
        if (i <= 2 && t >= songEnd * 0.33f * static_cast<float>(i)) {
            row.type = static_cast<int32_t>(BlockKind::ColourStep);
            ++i;
        } else if (k >= c * segA) {
            row.type = static_cast<int32_t>(BlockKind::Moving);
            ++c;
            const int g = RandomBetween(random, -4, 4);
            // A draw of 0 is replaced so that a moving block's value is never zero.
            row.other = g == 0 ? 1 : g;
        } else if (k >= d * segB) {
            row.type = static_cast<int32_t>(BlockKind::Obstacle);
            ++d;
            row.other = RandomBetween(random, 0, 9) % 2 == 0 ? 1 : -1;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace lumatrek
