// The device language a new save record starts with.
#include "src/save/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "src/save/UserData.h"

namespace {

// A Chinese name with a region or script after it gives 0, while a bare zh gives 1, just as
// German, C and an empty name do. Encoding and modifier suffixes do not get in the way: fr_FR@euro
// still gives 4.
TEST(SystemLanguageTest, LocaleNamesMapToTheirTextColumn) {
    const std::pair<const char*, int32_t> cases[] = {
        {"zh_CN.UTF-8", 0},  {"zh_TW.UTF-8", 0}, {"zh_HK", 0}, {"zh-Hant", 0}, {"zh_Hans_SG", 0},
        {"zh", 1},           {"de_DE.UTF-8", 1}, {"en_US", 1}, {"C", 1},       {"", 1},
        {"fr_FR@euro", 4},   {"ko_KR", 5},       {"ja_JP", 6}, {"es_MX", 7},   {"pt_BR", 8},
        {"ru_RU.KOI8-R", 9}, {"id_ID", 10},
    };
    for (const auto& [locale, index] : cases) EXPECT_EQ(lumatrek::LanguageIndexOf(locale), index) << locale;
}

TEST(SystemLanguageTest, ANewRecordStartsFromTheSystemLanguage) {
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(lumatrek::UserData().languageIndex, 1);
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    // Both records are built in one process, so this check fails if the language was looked up
    // once and remembered.
    EXPECT_EQ(lumatrek::UserData().languageIndex, 0);
    if (saved != nullptr) {
        ::setenv("LC_ALL", previous.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

}  // namespace
