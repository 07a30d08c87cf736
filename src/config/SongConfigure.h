// One song of the catalogue (sheet "song").
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/reflect/Fields.h"
#include "src/config/BaseConfigure.h"
#include "src/config/TableAttributes.h"

namespace lumatrek {

struct SongConfigure : BaseConfigure {
    int32_t id = 0;
    std::string songName;
    // Second line of a song row.
    std::string songInfo;
    // Badge text: "null", "new" or another.
    std::string songSign;
    std::string icon;
    // Difficulty text.
    std::string level;
    // 0 free, 1 bought with gold, 2 unlocked by a rewarded advert.
    int32_t lockType = 0;
    int32_t gold = 0;
    // 1 when the song's audio is built in; otherwise it is downloaded.
    int32_t inLocal = 0;
    // -1 lets every run pick a scene at random.
    int32_t sceneId = 0;
    int32_t speed = 0;

    static constexpr ExcelInfo excelInfo{"song", "Config.xlsx"};
    static constexpr auto fields = std::make_tuple(
        engine::Field("id", &SongConfigure::id, PrimeKeyAttribute{}),
        engine::Field("songName", &SongConfigure::songName),
        engine::Field("songInfo", &SongConfigure::songInfo),
        engine::Field("songSign", &SongConfigure::songSign), engine::Field("icon", &SongConfigure::icon),
        engine::Field("level", &SongConfigure::level), engine::Field("lockType", &SongConfigure::lockType),
        engine::Field("gold", &SongConfigure::gold), engine::Field("inLocal", &SongConfigure::inLocal),
        engine::Field("sceneId", &SongConfigure::sceneId), engine::Field("speed", &SongConfigure::speed));
};

}  // namespace lumatrek
