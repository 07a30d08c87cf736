/*
 * Turns the locale named by the environment into a text-table column. The first non-empty variable
 * is split into lower-case parts; the language picks the column, and for Chinese the script or
 * region has a say too. Whatever matches nothing ends at `englishIndex`, so the caller gets a
 * column in every case.
 */
#include "src/save/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace lumatrek {

namespace {

constexpr int32_t englishIndex = 1;

// Lower-case parts of a locale name: language, then script or region, up to the codeset or modifier.
std::pair<std::string, std::string> SplitLocale(std::string_view locale) {
    const size_t end = locale.find_first_of(".@");
    // With no codeset or modifier `end` is npos, and substr then keeps the whole name.
    locale = locale.substr(0, end);
    const size_t cut = locale.find_first_of("_-");
    std::string language(locale.substr(0, cut));
    std::string rest(cut == std::string_view::npos ? std::string_view{} : locale.substr(cut + 1));
    // std::tolower is undefined for negative values, hence the detour through unsigned char.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return {language, rest};
}

bool IsNamedChinese(std::string_view rest) {
    constexpr std::array<std::string_view, 7> known = {"hans", "hant", "cn", "sg", "tw", "hk", "mo"};
    // Only the first part counts: "zh-Hant-TW" arrives as "hant-tw" and is compared as "hant".
    const std::string_view first = rest.substr(0, rest.find_first_of("_-"));
    for (const std::string_view each : known) {
        if (first == each) return true;
    }
    return false;
}

}  // namespace

int32_t LanguageIndexOf(std::string_view locale) {
    const auto [language, rest] = SplitLocale(locale);
    if (language == "zh") return IsNamedChinese(rest) ? 0 : englishIndex;
    // "in" is the older code for Indonesian, so it shares column 10 with "id".
    constexpr std::array<std::pair<std::string_view, int32_t>, 8> columns = {{
        {"fr", 4},
        {"ko", 5},
        {"ja", 6},
        {"es", 7},
        {"pt", 8},
        {"ru", 9},
        {"id", 10},
        {"in", 10},
    }};
    for (const auto& [code, index] : columns) {
        if (language == code) return index;
    }
    return englishIndex;
}

int32_t SystemLanguageIndex() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return LanguageIndexOf(value);
    }
    return englishIndex;
}

}  // namespace lumatrek
