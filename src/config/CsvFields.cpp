#include "src/config/CsvFields.h"

#include <charconv>

namespace lumatrek::csvfields {

namespace {

template <class T>
bool ParseWhole(std::string_view cell, T& value) {
    const std::string text = Trim(cell);
    T parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end) return false;
    value = parsed;
    return true;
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
