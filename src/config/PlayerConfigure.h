// One character skin (sheet "player").
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/config/BaseConfigure.h"
#include "src/config/TableAttributes.h"

namespace lumatrek {

struct PlayerConfigure : BaseConfigure {
    int32_t id = 0;
    std::string name;
    std::string icon;
    // 0 free, 1 bought with gold, 2 unlocked by a rewarded advert.
    int32_t lockType = 0;
    int32_t gold = 0;
    // Resource path of the character's template.
    std::string templatePath;
    // Preview rotation x, y, z.
    std::vector<float> arr;

    static constexpr ExcelInfo excelInfo{"player", "Config.xlsx"};
    static constexpr auto fields = std::make_tuple(
        engine::Field("id", &PlayerConfigure::id, PrimeKeyAttribute{}),
        engine::Field("name", &PlayerConfigure::name), engine::Field("icon", &PlayerConfigure::icon),
        engine::Field("lockType", &PlayerConfigure::lockType), engine::Field("gold", &PlayerConfigure::gold),
        engine::Field("templatePath", &PlayerConfigure::templatePath),
        engine::Field("arr", &PlayerConfigure::arr, ArraySizeAttribute{3}));
};

}  // namespace lumatrek
