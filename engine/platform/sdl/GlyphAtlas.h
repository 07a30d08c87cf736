// Text glyphs rendered once with SDL2_ttf and kept in one single-channel texture, packed in shelves. A
// glyph is looked up by pixel size and code point; when the texture is full it starts over empty.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Result.h"

namespace engine {

struct Glyph {
    // Where the glyph's cell sits in the texture (0..1).
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    // The cell's size in pixels; its top-left corner goes at the pen on the line's top.
    glm::vec2 size{0.0f};
    // The part of the cell the glyph's pixels cover, from the cell's top-left corner; empty (min > max)
    // for a blank glyph.
    glm::vec2 inkMin{1.0f};
    glm::vec2 inkMax{0.0f};
    float advance = 0.0f;
};

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
[[nodiscard]] std::vector<char32_t> DecodeUtf8(std::string_view text);

class GlyphAtlas {
public:
    static constexpr int textureSize = 1024;
    static constexpr int minPixelSize = 4;
    static constexpr int maxPixelSize = 200;

    // Opens `fontFile` (a TrueType or TrueType collection file).
    [[nodiscard]] static Result<std::unique_ptr<GlyphAtlas>> Open(const std::string& fontFile);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph of `codePoint` at `pixelSize` (clamped to the limits), rendered on first use. nullptr when
    // the texture has no room left this frame: the caller draws what it has, calls Reset and asks again.
    [[nodiscard]] const Glyph* Find(int pixelSize, char32_t codePoint);
    // The font's kerning between `left` and `right` at `pixelSize`, in pixels (negative pulls them together).
    [[nodiscard]] float Kerning(int pixelSize, char32_t left, char32_t right);
    // Distance between baselines at `pixelSize`.
    [[nodiscard]] float LineHeight(int pixelSize);
    // Whether the font has a glyph for `codePoint`.
    [[nodiscard]] bool Provides(char32_t codePoint);
    // Forgets every glyph.
    void Reset();
    [[nodiscard]] uint32_t Texture() const { return texture; }
    [[nodiscard]] size_t GlyphCount() const { return glyphs.size(); }

private:
    GlyphAtlas() = default;
    [[nodiscard]] void* FontOfSize(int pixelSize);

    std::string fontFile;
    std::map<int, void*> fonts;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    uint32_t texture = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace engine
