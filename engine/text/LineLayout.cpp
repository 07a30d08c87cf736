/*
 * Places glyphs in a single pass over the code points, moving a pen along the current line and
 * remembering the last glyph after which that line may end. When a glyph would cross the edge, the
 * glyphs since that break shift to the next line, or the glyph itself starts one. Line widths are
 * measured afterwards, once no glyph can move any more.
 */
#include "engine/text/LineLayout.h"

#include <algorithm>
#include <cstdint>

#include <linebreak.h>

namespace engine {

namespace {

// The break classes of every code point: whether a line may end after it.
std::vector<char> BreaksOf(std::span<const char32_t> points) {
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;
    std::vector<char> breaks(points.size(), LINEBREAK_NOBREAK);
    std::vector<utf32_t> text(points.begin(), points.end());
    if (!text.empty()) set_linebreaks_utf32(text.data(), text.size(), nullptr, breaks.data());
    return breaks;
}

bool IsSpace(char32_t point) {
    return point == U' ' || point == U'\t' || point == U'\u3000';
}

}  // namespace

LineLayout LayOutLines(std::span<const char32_t> points, float width, const GlyphAdvance& advance,
                       const GlyphKerning& kerning) {
    const std::vector<char> breaks = BreaksOf(points);
    LineLayout layout;
    int line = 0;
    float pen = 0.0f;
    size_t lineFirst = 0;
    // The last glyph of this line after which the line may end, or none.
    constexpr size_t none = SIZE_MAX;
    size_t breakAfter = none;
    for (size_t i = 0; i < points.size(); ++i) {
        const char32_t point = points[i];
        if (point == U'\n') {
            ++line;
            pen = 0.0f;
            // The newline leaves no glyph, so from here glyph indices lag behind code point
            // indices: lineFirst and breakAfter count glyphs, while breaks and source count code
            // points.
            lineFirst = layout.glyphs.size();
            breakAfter = none;
            continue;
        }
        const float step = advance(point);
        const bool follows = layout.glyphs.size() > lineFirst;
        float kern = follows ? kerning(points[layout.glyphs.back().source], point) : 0.0f;
        // Spaces may hang past the edge: the line ends after them.
        if (follows && !IsSpace(point) && pen + kern + step > width + 0.5f) {
            ++line;
            // With width 50, every advance 10 and no kerning, the e of "ab cdef" would end at 60:
            // c and d move from 30 and 40 to 0 and 10, and e lands at 20.
            if (breakAfter != none && breakAfter + 1 < layout.glyphs.size()) {
                // The word begun since the last break moves down whole.
                const float shift = layout.glyphs[breakAfter + 1].x;
                for (size_t moved = breakAfter + 1; moved < layout.glyphs.size(); ++moved) {
                    layout.glyphs[moved].x -= shift;
                    layout.glyphs[moved].line = line;
                }
                pen -= shift;
                lineFirst = breakAfter + 1;
            } else {
                // A break right after the last glyph is an ordinary wrap; only a line with no
                // break at all splits a word.
                layout.wordBroken = layout.wordBroken || breakAfter == none;
                pen = 0.0f;
                kern = 0.0f;
                lineFirst = layout.glyphs.size();
            }
            breakAfter = none;
        }
        pen += kern;
        layout.glyphs.push_back({i, pen, step, line});
        pen += step;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) breakAfter = layout.glyphs.size() - 1;
    }
    // Lines without glyphs keep width 0, so even empty text has one line.
    layout.lineWidths.assign(static_cast<size_t>(line) + 1, 0.0f);
    for (const LaidGlyph& glyph : layout.glyphs) {
        if (IsSpace(points[glyph.source])) continue;
        float& widest = layout.lineWidths[static_cast<size_t>(glyph.line)];
        widest = std::max(widest, glyph.x + glyph.advance);
    }
    return layout;
}

}  // namespace engine
