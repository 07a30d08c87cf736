/*
 * Feeds marked-up strings to ParseRichText and compares the coloured runs it returns, with white
 * as the colour outside any tag.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::TextRun;

constexpr glm::vec4 richWhite{1.0f};
constexpr glm::vec4 richRed{1.0f, 0.0f, 0x42 / 255.0f, 1.0f};
// The eight-digit form carries alpha last: 80 in hex is 128 of 255.
constexpr glm::vec4 richGreen{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Inner tags return to the outer colour when closed, an empty tag yields no run, and an
    // unclosed one lasts to the end. Stray, malformed or unknown tags stay as literal text.
    const Case cases[] = {
        {"plain", {{"plain", richWhite}}},
        {"<color='#FF0042'>失误</color>", {{"失误", richRed}}},
        {"连击 <color=#FF0042>失误</color>!", {{"连击 ", richWhite}, {"失误", richRed}, {"!", richWhite}}},
        {"<color=\"#FF0042\">a<color=#00FF0080>b</color>c</color>d",
         {{"a", richRed}, {"b", richGreen}, {"c", richRed}, {"d", richWhite}}},
        {"<color=#FF0042></color>", {}},
        {"a < b </color> <color=nope>x", {{"a < b </color> <color=nope>x", richWhite}}},
        {"<color=#FF0042>left open", {{"left open", richRed}}},
        {"<b>bold</b>", {{"<b>bold</b>", richWhite}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(engine::ParseRichText(each.text, richWhite), each.runs) << each.text;
}

}  // namespace
