// Filling one record from the cells of a CSV line, cell i into field i in declaration order: int32 and
// float cells are parsed, text cells kept. Shared by the two CSV readers, which differ in what they trim
// and how they report a cell that does not fit its field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/Fields.h"

namespace lumatrek::csvfields {

[[nodiscard]] std::string Trim(std::string_view text);
// Whole-cell parses, surrounding white space allowed; false when the cell is not such a number.
[[nodiscard]] bool ParseInt(std::string_view cell, int32_t& value);
[[nodiscard]] bool ParseFloat(std::string_view cell, float& value);

// report(fieldName, cellText, reason) for each field whose cell is missing or does not convert; the field
// keeps its constructed value and filling goes on with the next one.
template <engine::Reflected T, class Report>
void Fill(T& record, const std::vector<std::string>& cells, bool trimText, Report&& report) {
    size_t index = 0;
    engine::ForEachField(record, [&](std::string_view name, auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        const size_t cellIndex = index++;
        if (cellIndex >= cells.size()) {
            report(name, std::string(), "the line has no cell for this field");
            return;
        }
        const std::string& cell = cells[cellIndex];
        if constexpr (std::is_same_v<Value, int32_t>) {
            if (!ParseInt(cell, value)) report(name, cell, "the text is not a whole number");
        } else if constexpr (std::is_same_v<Value, float>) {
            if (!ParseFloat(cell, value)) report(name, cell, "the text is not a number");
        } else if constexpr (std::is_same_v<Value, std::string>) {
            value = trimText ? Trim(cell) : cell;
        } else {
            report(name, cell, "the field type takes no text");
        }
    });
}

}  // namespace lumatrek::csvfields
