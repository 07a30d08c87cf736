// One track scene (sheet "scene").
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/reflect/Fields.h"
#include "src/config/BaseConfigure.h"
#include "src/config/TableAttributes.h"

namespace lumatrek {

struct SceneConfigure : BaseConfigure {
    int32_t id = 0;
    // Resource path of the scene's template.
    std::string templatePath;
    // Id of the scene's colour set.
    int32_t colorIndex = 0;

    static constexpr ExcelInfo excelInfo{"scene", "Config.xlsx"};
    static constexpr auto fields =
        std::make_tuple(engine::Field("id", &SceneConfigure::id, PrimeKeyAttribute{}),
                        engine::Field("templatePath", &SceneConfigure::templatePath),
                        engine::Field("colorIndex", &SceneConfigure::colorIndex));
};

}  // namespace lumatrek
