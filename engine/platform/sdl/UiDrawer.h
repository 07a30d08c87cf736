// Draws the user-interface canvases over the 3D view, in scene order, each object's graphic before its
// children's: images with their sprite from its atlas texture (found through the engine's resources) tinted
// by their colour, or their plain colour when the sprite cannot be found; texts as glyphs from the glyph
// atlas with their colour runs; every colour faded by the canvas groups above it and cut by the clipping
// rectangles above it. Consecutive quads of one texture go out in one draw call. Each frame it notes the
// texts whose glyphs do not fit their rectangle, so that a check can name them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Result.h"
#include "engine/loop/Application.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/sdl/GlProgram.h"
#include "engine/platform/sdl/GlyphAtlas.h"

namespace engine {

class Image;
class Scene;
class SceneObject;
class SpriteAtlas;
class Text;

// A text drawn outside its rectangle, or with a word broken inside because the rectangle is narrower
// than the word; rectangles in pixels, y downwards.
struct TextMisfit {
    // The label's object from the top of the scene, "Game/UIRoot/...".
    std::string path;
    std::string text;
    Rect box;
    // Where its glyphs' pixels are (empty when it has none).
    Rect drawn;
    bool wordBroken = false;
};

class UiDrawer {
public:
    [[nodiscard]] static Result<std::unique_ptr<UiDrawer>> Create(const std::string& fontFile);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    void Draw(Scene& scene, ScreenSize size);
    [[nodiscard]] GlyphAtlas& Glyphs() { return *glyphs; }
    // The texts of the last frame drawn that do not fit, in drawing order.
    [[nodiscard]] const std::vector<TextMisfit>& TextMisfits() const { return misfits; }

private:
    UiDrawer() = default;
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    // Plain: the texture's colours as they are; Glyphs: coverage in red; Sprite: premultiplied colours.
    enum class Fill { Plain, Glyphs, Sprite };
    struct Brush {
        Fill fill = Fill::Plain;
        uint32_t texture = 0;
        [[nodiscard]] bool operator==(const Brush&) const = default;
    };
    // An atlas and its texture; a null atlas marks one that could not be read.
    struct AtlasTexture {
        std::shared_ptr<const SpriteAtlas> atlas;
        uint32_t texture = 0;
    };
    // A pixel rectangle (y downwards) clipping what is drawn; none: the whole screen.
    using Clip = std::optional<Rect>;

    void DrawTree(SceneObject& object, const glm::mat4& toPixels, float alpha, const Clip& clip);
    void DrawText(Text& text, const glm::mat4& toPixels, float alpha);
    void AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color);
    // The brush for the image's sprite, filling in the sprite's rectangle and borders from its atlas; the
    // plain brush when there is no sprite or it cannot be found (told once per sprite).
    [[nodiscard]] Brush SpriteBrush(Image& image);
    [[nodiscard]] const AtlasTexture& AtlasNamed(const std::string& name);
    void Use(const Brush& brush, const Clip& clip);
    void Flush();

    std::unique_ptr<GlyphAtlas> glyphs;
    GlProgram program;
    uint32_t vao = 0;
    uint32_t buffer = 0;
    uint32_t white = 0;
    ScreenSize screen;
    std::vector<Vertex> vertices;
    Brush current;
    Clip currentClip;
    std::map<std::string, AtlasTexture, std::less<>> atlases;
    std::set<std::string, std::less<>> reported;
    std::vector<TextMisfit> misfits;
};

}  // namespace engine
