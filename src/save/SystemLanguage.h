// The device language as the column of the text tables that a new save record starts with.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumatrek {

// Column of the text table for a locale name such as "zh_CN.UTF-8", "zh-Hant", "fr_FR" or "C". Either
// Chinese script reads column 0 and an unknown language column 1; the other languages with a column of
// their own are, from 4 up: fr, ko, ja, es, pt, ru, id. A bare "zh" names no script and counts as unknown.
[[nodiscard]] int32_t LanguageIndexOf(std::string_view locale);

// Column for the system's message language (LC_ALL, then LC_MESSAGES, then LANG).
[[nodiscard]] int32_t SystemLanguageIndex();

}  // namespace lumatrek
