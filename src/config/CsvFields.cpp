#include "src/config/CsvFields.h"

#include <optional>

#include "engine/text/ParseNumber.h"

namespace lumatrek::csvfields {

namespace {

template <class T>
bool ParseWhole(std::string_view cell, T& value) {
    const std::optional<T> parsed = engine::ParseNumber<T>(Trim(cell));
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

std::string Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

bool ParseInt(std::string_view cell, int32_t& value) {
    return ParseWhole(cell, value);
}

bool ParseFloat(std::string_view cell, float& value) {
    return ParseWhole(cell, value);
}

}  // namespace lumatrek::csvfields
