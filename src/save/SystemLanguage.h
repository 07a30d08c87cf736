// The device language as the column of the text tables that a new save record starts with.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumatrek {

// Column for a locale name such as "zh_CN.UTF-8", "zh-Hant", "fr_FR" or "C": both Chinese scripts give 0,
// French 4, Korean 5, Japanese 6, Spanish 7, Portuguese 8, Russian 9, Indonesian 10, anything else 1
// (a bare "zh" names no script, so it counts as unknown).
[[nodiscard]] int32_t LanguageIndexOf(std::string_view locale);

// Column for the system's message language (LC_ALL, then LC_MESSAGES, then LANG).
[[nodiscard]] int32_t SystemLanguageIndex();

}  // namespace lumatrek
