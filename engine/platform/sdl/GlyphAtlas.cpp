/*
 * Renders glyphs on demand with SDL_ttf and packs their coverage into one single-channel texture
 * for drawing text. Find is the centre: it looks in the cache, and on a miss renders the glyph,
 * places it on the current shelf, uploads it and remembers its texture coordinates and metrics.
 * Fonts are opened once per clamped pixel size and kept until destruction. Find returns null when
 * the texture is full, and Reset then makes room by forgetting the glyphs. Opening, uploading and
 * destroying need the GL context current.
 */
#include "engine/platform/sdl/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr char32_t replacement = 0xFFFD;
// Room around each glyph, so that filtering never reads a neighbour.
constexpr int padding = 1;
// Coverage from which a pixel counts as part of a glyph when its extent is measured.
constexpr uint8_t inkThreshold = 64;

TTF_Font* AsFont(void* font) {
    return static_cast<TTF_Font*>(font);
}

}  // namespace

// Bad input never stops the decoding: a faulty sequence yields one replacement character and the
// scan resumes at the very next byte. The bytes E4 B8 AD start with 4, become 0x138 and end as
// U+4E2D, while the overlong pair C0 80 gives two replacements.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    points.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t point = 0;
        // The smallest code point that needs this many bytes; anything below it is an overlong
        // form and is refused.
        char32_t lowest = 0;
        if (lead < 0x80) {
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, point = lead & 0x1F, lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, point = lead & 0x0F, lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, point = lead & 0x07, lowest = 0x10000;
        } else {
            points.push_back(replacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text is caught here, before its missing bytes are
        // read.
        bool valid = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            point = (point << 6) | (next & 0x3F);
        }
        // Surrogates and values above 0x10FFFF fit the bit pattern but are not characters.
        if (!valid || point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            points.push_back(replacement);
            ++i;
            continue;
        }
        points.push_back(point);
        i += static_cast<size_t>(extra) + 1;
    }
    return points;
}

Result<std::unique_ptr<GlyphAtlas>> GlyphAtlas::Open(const std::string& fontFile) {
    // SDL_ttf counts its starts; the destructor's TTF_Quit matches this one.
    if (TTF_Init() != 0) return Failure(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas());
    atlas->fontFile = fontFile;
    // Opening one size up front makes a bad font file fail here rather than at the first glyph.
    if (atlas->FontOfSize(24) == nullptr) {
        return Failure("the font " + fontFile + " cannot be opened: " + TTF_GetError());
    }
    glGenTextures(1, &atlas->texture);
    glBindTexture(GL_TEXTURE_2D, atlas->texture);
    // The zeros leave the gaps between glyphs without coverage, since uploads write only the
    // glyphs themselves.
    const std::vector<uint8_t> empty(static_cast<size_t>(textureSize) * textureSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, textureSize, textureSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 empty.data());
    // GL's default minifying filter expects mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return atlas;
}

GlyphAtlas::~GlyphAtlas() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (const auto& [size, font] : fonts) TTF_CloseFont(AsFont(font));
    if (texture != 0) glDeleteTextures(1, &texture);
    TTF_Quit();
}

// Sizes out of range share the font of the nearest limit. A failed opening is not remembered, so
// the next call tries again.
void* GlyphAtlas::FontOfSize(int pixelSize) {
    const int size = std::clamp(pixelSize, minPixelSize, maxPixelSize);
    if (const auto found = fonts.find(size); found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), size);
    if (font == nullptr) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts[size] = font;
    return font;
}

float GlyphAtlas::LineHeight(int pixelSize) {
    void* font = FontOfSize(pixelSize);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(AsFont(font)))
                           : static_cast<float>(pixelSize);
}

float GlyphAtlas::Kerning(int pixelSize, char32_t left, char32_t right) {
    void* font = FontOfSize(std::clamp(pixelSize, minPixelSize, maxPixelSize));
    if (font == nullptr) return 0.0f;
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(AsFont(font), static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

bool GlyphAtlas::Provides(char32_t codePoint) {
    // Which characters a font has does not depend on its size, so the one opened by Open serves.
    void* font = FontOfSize(24);
    return font != nullptr && TTF_GlyphIsProvided32(AsFont(font), static_cast<Uint32>(codePoint)) != 0;
}

// Pointers handed out by Find become invalid here. The fonts stay open, and the old pixels stay in
// the texture until new glyphs are written over them.
void GlyphAtlas::Reset() {
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
}

const Glyph* GlyphAtlas::Find(int pixelSize, char32_t codePoint) {
    const int size = std::clamp(pixelSize, minPixelSize, maxPixelSize);
    const auto key = std::make_pair(size, codePoint);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return &found->second;
    void* font = FontOfSize(size);
    if (font == nullptr) return nullptr;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(AsFont(font), static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY,
                           &advance) == 0)
        glyph.advance = static_cast<float>(advance);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rendered(
        TTF_RenderGlyph32_Blended(AsFont(font), static_cast<Uint32>(codePoint),
                                  SDL_Color{255, 255, 255, 255}),
        SDL_FreeSurface);
    if (!rendered) {
        // A blank glyph (a space) has no picture, only its advance.
        return &glyphs.emplace(key, glyph).first->second;
    }
    // In this format the bytes lie in R, G, B, A order on any machine, so the coverage is the
    // fourth byte of each pixel.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return &glyphs.emplace(key, glyph).first->second;
    const int width = surface->w;
    const int height = surface->h;
    // A glyph too big for even an empty texture is cached without a picture, so it keeps its
    // advance and is not rendered again.
    if (width + padding > textureSize || height + padding > textureSize)
        return &glyphs.emplace(key, glyph).first->second;
    // Shelves fill from left to right. A glyph 20 wide and 30 high placed at 0,0 moves shelfX to
    // 21 and makes the shelf at least 31 high; when a later glyph no longer fits the row, the next
    // shelf starts below the tallest one.
    if (shelfX + width + padding > textureSize) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    // Nothing is cached when the texture is full, so the same glyph can succeed after Reset.
    if (shelfY + height + padding > textureSize) return nullptr;
    std::vector<uint8_t> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The limits start reversed, so the first ink pixel sets both. The maximum is exclusive: a
    // single ink pixel at 2,5 gives 2,5 to 3,6.
    glm::ivec2 inkMin(width, height);
    glm::ivec2 inkMax(-1);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the surface's pitch, which may be larger than four bytes per pixel
        // of width.
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const uint8_t covered = row[x * 4 + 3];
            alpha[static_cast<size_t>(y * width + x)] = covered;
            // Faint anti-aliasing at the edge is not ink a reader sees.
            if (covered < inkThreshold) continue;
            inkMin = glm::min(inkMin, glm::ivec2(x, y));
            inkMax = glm::max(inkMax, glm::ivec2(x + 1, y + 1));
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without gaps; at GL's default alignment of 4, a glyph 13 wide would be read
    // as 16 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, width, height, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    const auto scale = static_cast<float>(textureSize);
    // Row 0 of the upload is the glyph's top, so uvMin is its top left corner.
    glyph.uvMin = glm::vec2(static_cast<float>(shelfX), static_cast<float>(shelfY)) / scale;
    glyph.uvMax = glm::vec2(static_cast<float>(shelfX + width), static_cast<float>(shelfY + height)) / scale;
    glyph.size = glm::vec2(static_cast<float>(width), static_cast<float>(height));
    // A maximum still at -1 means no pixel reached the threshold, and the ink box keeps its
    // defaults.
    if (inkMax.x >= 0) {
        glyph.inkMin = glm::vec2(inkMin);
        glyph.inkMax = glm::vec2(inkMax);
    }
    shelfX += width + padding;
    shelfHeight = std::max(shelfHeight, height + padding);
    return &glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
