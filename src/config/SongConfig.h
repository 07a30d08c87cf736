// One block event of a level: the onset's moment, the block kind, its lateral place, the onset's loudness
// and the kind's parameter. The field order is the stored order (the level CSV header and the asset).
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/reflect/Fields.h"

namespace lumatrek {

// Block kinds of `SongConfig::type`.
enum class BlockKind : int32_t {
    Plain = 11,
    ColourStep = 12,
    Moving = 13,
    Obstacle = 21,
    ObstacleReset = 31
};

[[nodiscard]] bool IsKnownBlockKind(int32_t type);

struct SongConfig {
    int32_t id = 0;
    float time = 0.0f;
    int32_t type = static_cast<int32_t>(BlockKind::Plain);
    float posx = 0.0f;
    float strength = 0.0f;
    int32_t other = 0;

    static constexpr auto fields = std::make_tuple(
        engine::Field("id", &SongConfig::id), engine::Field("time", &SongConfig::time),
        engine::Field("type", &SongConfig::type), engine::Field("posx", &SongConfig::posx),
        engine::Field("strength", &SongConfig::strength), engine::Field("other", &SongConfig::other));

    friend bool operator==(const SongConfig&, const SongConfig&) = default;
};

}  // namespace lumatrek
