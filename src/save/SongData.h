// One song of the player's song list: its id with the best stars and score reached on it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/reflect/Fields.h"

namespace lumatrek {

struct SongData {
    int32_t songId = 0;
    int32_t starCount = 0;
    int32_t score = 0;

    SongData() = default;
    // Negative stars or score count as 0.
    SongData(int32_t id, int32_t star, int32_t points);

    // Raises the stars and the score to the given values where they are larger; never lowers either.
    void UpdateSongData(int32_t star, int32_t points);

    static constexpr auto fields = std::make_tuple(engine::Field("songId", &SongData::songId),
                                                   engine::Field("starCount", &SongData::starCount),
                                                   engine::Field("score", &SongData::score));
};

}  // namespace lumatrek
