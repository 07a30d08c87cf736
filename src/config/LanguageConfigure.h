// One interface text (sheet "language"), one entry per language: Chinese, then English.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/config/BaseConfigure.h"
#include "src/config/TableAttributes.h"

namespace lumatrek {

struct LanguageConfigure : BaseConfigure {
    int32_t id = 0;
    std::vector<std::string> arr;

    static constexpr ExcelInfo excelInfo{"language", "Config.xlsx"};
    static constexpr auto fields =
        std::make_tuple(engine::Field("id", &LanguageConfigure::id, PrimeKeyAttribute{}),
                        engine::Field("arr", &LanguageConfigure::arr, ArraySizeAttribute{2}));
};

}  // namespace lumatrek
