// Reads a whole text as a number: anything before or after the digits makes it no number at all.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

template <class Number>
[[nodiscard]] std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace engine
