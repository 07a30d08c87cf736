// Draws the user-interface canvases over the 3D view, in scene order, each object's graphic before its
// children's: images in their colour (filled ones cut to their fill), texts as glyphs from the glyph
// atlas with their colour runs, every colour faded by the canvas groups above it and cut by the clipping
// rectangles above it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Result.h"
#include "engine/loop/Application.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/sdl/GlProgram.h"
#include "engine/platform/sdl/GlyphAtlas.h"

namespace engine {

class Scene;
class SceneObject;
class Text;

class UiDrawer {
public:
    [[nodiscard]] static Result<std::unique_ptr<UiDrawer>> Create(const std::string& fontFile);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    void Draw(Scene& scene, ScreenSize size);
    [[nodiscard]] GlyphAtlas& Glyphs() { return *glyphs; }

private:
    UiDrawer() = default;
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    enum class Fill { Plain, Glyphs };
    // A pixel rectangle (y downwards) clipping what is drawn; none: the whole screen.
    using Clip = std::optional<Rect>;

    void DrawTree(SceneObject& object, const glm::mat4& toPixels, float alpha, const Clip& clip);
    void DrawText(Text& text, const glm::mat4& toPixels, float alpha);
    void AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color, Fill fill);
    void Use(Fill fill, const Clip& clip);
    void Flush();

    std::unique_ptr<GlyphAtlas> glyphs;
    GlProgram program;
    uint32_t vao = 0;
    uint32_t buffer = 0;
    uint32_t white = 0;
    ScreenSize screen;
    std::vector<Vertex> vertices;
    Fill currentFill = Fill::Plain;
    Clip currentClip;
};

}  // namespace engine
