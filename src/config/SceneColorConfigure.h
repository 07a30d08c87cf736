// One colour set of the track scenes (sheet "color"): colour texts such as "#3A7BD5".
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/config/BaseConfigure.h"
#include "src/config/TableAttributes.h"

namespace lumatrek {

struct SceneColorConfigure : BaseConfigure {
    int32_t id = 0;
    std::vector<std::string> colorArr;

    static constexpr ExcelInfo excelInfo{"color", "Config.xlsx"};
    static constexpr auto fields =
        std::make_tuple(engine::Field("id", &SceneColorConfigure::id, PrimeKeyAttribute{}),
                        engine::Field("colorArr", &SceneColorConfigure::colorArr, ArraySizeAttribute{4}));
};

}  // namespace lumatrek
