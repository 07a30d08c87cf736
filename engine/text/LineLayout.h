// Lays a text's code points out in lines no wider than a box: lines break where Unicode line breaking
// allows (between words in English, between most characters in Chinese) and only inside a word that is
// wider than the box by itself; the pen moves by each glyph's advance and the font's kerning.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace engine {

struct LaidGlyph {
    // Index into the laid-out code points.
    size_t source = 0;
    float x = 0.0f;
    float advance = 0.0f;
    int line = 0;
};

struct LineLayout {
    std::vector<LaidGlyph> glyphs;
    // Each line's width without the spaces it ends with; a "\n" always starts a line.
    std::vector<float> lineWidths;
    // A word wider than the box by itself had to be broken inside.
    bool wordBroken = false;
};

using GlyphAdvance = std::function<float(char32_t)>;
using GlyphKerning = std::function<float(char32_t, char32_t)>;

[[nodiscard]] LineLayout LayOutLines(std::span<const char32_t> points, float width,
                                     const GlyphAdvance& advance, const GlyphKerning& kerning);

}  // namespace engine
