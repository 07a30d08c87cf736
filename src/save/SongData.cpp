/*
 * Keeps stars and score as two separate maxima, so one record can combine the best of different
 * runs.
 */
#include "src/save/SongData.h"

#include <algorithm>

namespace lumatrek {

SongData::SongData(int32_t id, int32_t star, int32_t points)
    : songId(id), starCount(std::max(star, 0)), score(std::max(points, 0)) {}

void SongData::UpdateSongData(int32_t star, int32_t points) {
    starCount = std::max(starCount, star);
    score = std::max(score, points);
}

}  // namespace lumatrek
