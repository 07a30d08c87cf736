/*
 * Runs a table of byte strings through engine::IsValidUtf8 and checks that well-formed text passes
 * while truncated, overlong, surrogate and out-of-range sequences fail.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(Utf8Test, TellsWellFormedTextFromDamagedBytes) {
    using namespace std::string_view_literals;
    // The sv suffix takes the length from the literal, so the \0 case is checked past its nul; a
    // plain const char* would end there.
    const struct {
        std::string_view text;
        bool valid;
    } cases[] = {
        {""sv, true},
        {"plain ascii"sv, true},
        {"霓虹清晨 · 120 BPM"sv, true},
        {"\xF0\x9F\x8E\xB5 and U+10FFFF \xF4\x8F\xBF\xBF"sv, true},
        {"nul \0 inside"sv, true},
        {"\x80 stray continuation"sv, false},
        {"cut off \xC3"sv, false},
        {"cut off \xE6\x97"sv, false},
        {"overlong \xC0\xAF"sv, false},
        {"overlong \xE0\x80\xAF"sv, false},
        {"overlong \xF0\x80\x80\xAF"sv, false},
        {"surrogate \xED\xA0\x80"sv, false},
        {"beyond U+10FFFF \xF4\x90\x80\x80"sv, false},
        {"no such lead \xF5\x80\x80\x80"sv, false},
        {"\xFF"sv, false},
        {"continuation missing \xE6\x41\x41"sv, false},
    };
    for (const auto& each : cases) EXPECT_EQ(engine::IsValidUtf8(each.text), each.valid) << each.text;
}

}  // namespace
