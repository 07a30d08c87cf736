// The stored level of one song: its id and its block events sorted by time.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/config/SongConfig.h"

namespace lumatrek {

struct SongConfigArr {
    int32_t SongID = 0;
    std::vector<SongConfig> ConfigArr;

    static constexpr auto fields = std::make_tuple(engine::Field("SongID", &SongConfigArr::SongID),
                                                   engine::Field("ConfigArr", &SongConfigArr::ConfigArr));

    friend bool operator==(const SongConfigArr&, const SongConfigArr&) = default;
};

}  // namespace lumatrek
