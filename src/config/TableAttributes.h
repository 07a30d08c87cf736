// Markers of table records: the table's sheet and workbook on the record class, and on its fields the
// key (`PrimeKeyAttribute`) and the workbook width of an array (`ArraySizeAttribute`).
//
//   struct SceneConfigure : BaseConfigure {
//       static constexpr ExcelInfo excelInfo{"scene", "Config.xlsx"};
//       static constexpr auto fields = std::make_tuple(engine::Field("id", &SceneConfigure::id,
//                                                                    PrimeKeyAttribute{}), ...);
//   };
#pragma once

#include <cstdint>
#include <string_view>

namespace lumatrek {

struct ExcelInfo {
    std::string_view Sheet;
    std::string_view WorkBook;
};

struct PrimeKeyAttribute {};

// How many workbook columns make up the array; the byte format carries its own count.
struct ArraySizeAttribute {
    int32_t Size = 0;
};

}  // namespace lumatrek
