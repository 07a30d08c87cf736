// Reads a whole text as a number: anything before or after the digits makes it no number at all.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

template <class Number>
[[nodiscard]] std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A number from `lowest` to `highest`; nothing for any other text, "nan" and "inf" included.
template <class Number>
[[nodiscard]] std::optional<Number> ParseNumberInRange(std::string_view text, Number lowest, Number highest) {
    const std::optional<Number> value = ParseNumber<Number>(text);
    if (!value) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(*value)) return std::nullopt;
    }
    if (*value < lowest || *value > highest) return std::nullopt;
    return value;
}

}  // namespace engine
