#include "src/config/CsvFields.h"

#include "src/config/TableCsv.h"

namespace lumatrek::csvfields {

std::string Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

// A table cell's number, with the spaces a spreadsheet leaves around it.
bool ParseInt(std::string_view cell, int32_t& value) {
    return tablecsv::ParseCell(Trim(cell), value);
}

bool ParseFloat(std::string_view cell, float& value) {
    return tablecsv::ParseCell(Trim(cell), value);
}

}  // namespace lumatrek::csvfields
