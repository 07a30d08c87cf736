// Line layout with a fixed-width font of 10 per glyph: English breaks between words, Chinese between
// characters, a word wider than the box breaks inside it only then, and kerning moves the pen.
#include "engine/text/LineLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace {

// The text of each laid-out line.
std::vector<std::u32string> Lines(const std::u32string& text, float width, float kern = 0.0f) {
    // Each glyph is 10 wide, and the second function gives the same kerning for each pair.
    const engine::LineLayout layout = engine::LayOutLines(
        text, width, [](char32_t) { return 10.0f; }, [kern](char32_t, char32_t) { return kern; });
    // Sized by the number of line widths and not by the glyphs, so a line without glyphs still has
    // its place.
    std::vector<std::u32string> lines(layout.lineWidths.size());
    for (const engine::LaidGlyph& glyph : layout.glyphs)
        lines[static_cast<size_t>(glyph.line)] += text[glyph.source];
    // A line break in the text has no glyph, so it appears in none of the lines, while a space at
    // the end of a line does.
    return lines;
}

TEST(LineLayoutTest, LinesBreakWhereTheTextAllows) {
    // In the first case "Tap to " takes 70 and the whole of "start" would reach 120, past 80, so
    // the word moves down. At a width of 120 the same text fits exactly and stays on one line.
    const struct {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {U"Tap to start", 80.0f, {U"Tap to ", U"start"}},
        {U"Tap to start", 120.0f, {U"Tap to start"}},
        {U"Enjoying the game", 100.0f, {U"Enjoying ", U"the game"}},
        {U"Unbreakable", 50.0f, {U"Unbre", U"akabl", U"e"}},
        {U"点击屏幕开始", 40.0f, {U"点击屏幕", U"开始"}},
        {U"Line one\nLine two", 200.0f, {U"Line one", U"Line two"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Lines(each.text, each.width), each.lines) << each.width;
    }
}

TEST(LineLayoutTest, OnlyAWordWiderThanTheBoxCountsAsBroken) {
    const auto broken = [](const std::u32string& text, float width) {
        return engine::LayOutLines(
                   text, width, [](char32_t) { return 10.0f; }, [](char32_t, char32_t) { return 0.0f; })
            .wordBroken;
    };
    EXPECT_FALSE(broken(U"Tap to start", 80.0f)) << "broken between words";
    EXPECT_FALSE(broken(U"点击屏幕开始", 40.0f)) << "broken between characters";
    EXPECT_TRUE(broken(U"Unbreakable", 50.0f));
}

TEST(LineLayoutTest, KerningMovesThePenAndTrailingSpacesTakeNoWidth) {
    const std::u32string text = U"AV AV";
    const engine::LineLayout layout = engine::LayOutLines(
        text, 35.0f, [](char32_t) { return 10.0f; },
        [](char32_t a, char32_t b) { return a == U'A' && b == U'V' ? -2.0f : 0.0f; });
    // "AV" takes 10 - 2 + 10 = 18. With the space and the second "AV" it would be 46, more than
    // 35, so that word wraps.
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(layout.glyphs[1].x, 8.0f);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 18.0f);
    // Glyph 3 is the second A, because the space before it is glyph 2. It starts its line at 0,
    // and the space is left out of the first line's width of 18.
    EXPECT_FLOAT_EQ(layout.glyphs[3].x, 0.0f);
    EXPECT_EQ(layout.glyphs[3].line, 1);
}

}  // namespace
