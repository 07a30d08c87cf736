/*
 * Turns the scene's canvases into triangles in pixel space and sends them to OpenGL in batches.
 * Draw sets the GL state and walks each canvas with DrawTree, which hands matrix, alpha and clip
 * down the tree and queues vertices; DrawText adds the glyph quads. Use compares the wanted
 * texture, shader mode and clip with those in force and calls Flush before it changes them, since
 * queued vertices carry none of that state themselves. Code that binds a texture in between must
 * therefore flush first and bind current.texture again afterwards. All of it, the destructor
 * included, needs the GL context to be current.
 */
#include "engine/platform/sdl/UiDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/PngFile.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/text/LineLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Pixels become clip coordinates here, with y turned over: on an 800 x 600 screen the pixel (200,
// 0) lands at (-0.5, 1), on the top edge.
const char* const uiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Glyphs (mode 1) keep their coverage in the red channel of the atlas. Sprite atlases (mode 2) hold
// premultiplied colours, so filtering never pulls in the black of transparent neighbours; the colour is
// divided back out for the straight-alpha blend.
const char* const uiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uMode == 1) {
        fragColor = vec4(vColor.rgb, vColor.a * texel.r);
    } else if (uMode == 2) {
        vec3 straight = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
        fragColor = vColor * vec4(straight, texel.a);
    } else {
        fragColor = vColor * texel;
    }
}
)";

// Mip levels past this would mix neighbouring sprites across the atlas padding.
constexpr int maxSpriteMipLevel = 2;

// The picture as a GL texture with premultiplied colours, bottom row first so v counts up like the canvas.
uint32_t UploadSpriteTexture(const PixelImage& image) {
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    // The loops read width * height * 4 bytes, so the picture must hold at least that many.
    std::vector<uint8_t> flipped(image.rgba.size());
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* from = image.rgba.data() + static_cast<size_t>(image.height - 1 - y) * rowBytes;
        uint8_t* to = flipped.data() + static_cast<size_t>(y) * rowBytes;
        for (size_t x = 0; x < rowBytes; x += 4) {
            const unsigned alpha = from[x + 3];
            // Adding 127 rounds to the nearest value instead of down: channel 5 at alpha 200 gives
            // (1000 + 127) / 255 = 4, where plain division would give 3.
            for (size_t c = 0; c < 3; ++c)
                to[x + c] = static_cast<uint8_t>((from[x + c] * alpha + 127) / 255);
            to[x + 3] = static_cast<uint8_t>(alpha);
        }
    }
    uint32_t texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of four-byte pixels are aligned to 4 at any width; setting it keeps the upload
    // independent of what earlier code left behind.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    // Set before the mipmaps are generated, so that only the levels up to this one are made and
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxSpriteMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Without a running engine there is no log, and the message is dropped.
void Report(const std::string& text) {
    if (Engine::Exists()) Engine::Current().GetLog().Error(text);
}

// No clip yet means the whole screen, so the result is b alone. Rectangles that do not meet give a
// min beyond the max (0..10 with 20..30 gives 20..10); further cuts keep it that way, and Use
// turns it into a scissor of zero size.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    return Rect{glm::max(a->min, b.min), glm::min(a->max, b.max)};
}

// Horizontal and vertical place of the text block: 0 start, 0.5 middle, 1 end.
glm::vec2 AlignmentFractions(TextAlignment alignment) {
    // Relies on the enum running row by row, three to a row: index 5 gives 5 % 3 = 2, the right
    // edge (1.0), and 5 / 3 = 1, the middle row (0.5).
    const auto index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

// The font and the shader, which can fail, come before the GL objects. An early return destroys
// the half-built drawer, which is harmless because glDelete calls ignore names that are still 0.
Result<std::unique_ptr<UiDrawer>> UiDrawer::Create(const std::string& fontFile) {
    std::unique_ptr<UiDrawer> drawer(new UiDrawer());
    Result<std::unique_ptr<GlyphAtlas>> atlas = GlyphAtlas::Open(fontFile);
    if (!atlas) return Failure(atlas.Error());
    drawer->glyphs = std::move(atlas).Value();
    Result<GlProgram> program = GlProgram::Build(uiVertex, uiFragment);
    if (!program) return Failure(program.Error());
    drawer->program = std::move(program).Value();
    glGenVertexArrays(1, &drawer->vao);
    glBindVertexArray(drawer->vao);
    glGenBuffers(1, &drawer->buffer);
    glBindBuffer(GL_ARRAY_BUFFER, drawer->buffer);
    glEnableVertexAttribArray(0);
    // Each attribute pointer remembers the buffer bound at this moment, so the buffer has to be
    // bound before these calls; the vertex array then brings it all back in Flush.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    // One opaque white pixel lets plain colours use the same shader as textures: the vertex colour
    // is multiplied by 1. All four bytes are equal, so byte order does not matter.
    const uint32_t pixel = 0xFFFFFFFFu;
    glGenTextures(1, &drawer->white);
    glBindTexture(GL_TEXTURE_2D, drawer->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    // GL's default minifying filter expects mipmaps; without this setting the single-level texture
    // would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return drawer;
}

UiDrawer::~UiDrawer() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &buffer);
    glDeleteTextures(1, &white);
    for (const auto& [name, atlas] : atlases) {
        // Atlases that could not be loaded stay in the map with texture 0.
        if (atlas.texture != 0) glDeleteTextures(1, &atlas.texture);
    }
}

void UiDrawer::Draw(Scene& scene, ScreenSize size) {
    // An empty window would mean dividing by zero in the shader. The misfits of the last drawn
    // frame are kept in that case.
    if (size.width <= 0 || size.height <= 0) return;
    screen = size;
    glDisable(GL_DEPTH_TEST);
    // Glyph quads run clockwise on the screen, which culling with GL's default front face would
    // drop.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, while the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    glUniform2f(program.Uniform("uScreen"), static_cast<float>(size.width), static_cast<float>(size.height));
    glUniform1i(program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // Use skips changes that current and currentClip say are already in force, so from here to the
    // scissor call below the members and the real GL state are set to match. Other drawing may
    // have changed the state since the last frame.
    current = {Fill::Plain, white};
    currentClip.reset();
    misfits.clear();
    glUniform1i(program.Uniform("uMode"), 0);
    glBindTexture(GL_TEXTURE_2D, white);
    glDisable(GL_SCISSOR_TEST);
    for (CanvasScaler* scaler : scene.Canvases()) {
        if (scaler->IsDestroyed() || !scaler->IsEnabled()) continue;
        SceneObject& canvas = scaler->Owner();
        const RectTransform* rect = canvas.Get<RectTransform>();
        if (rect == nullptr || !canvas.ActiveInTree()) continue;
        const Rect area = rect->LocalRect();
        // Keeps a canvas of no size from dividing by zero.
        const glm::vec2 areaSize = glm::max(area.Size(), glm::vec2(1e-6f));
        // Canvas space (y up, pivot at the origin) to pixels (y down, origin top-left).
        glm::mat4 toPixels(1.0f);
        // The steps apply to a point in reverse order: shift, scale and flip, then move down. With
        // an area from (-960, -540) to (960, 540) on a 960 x 540 screen, the point (0, 0) becomes
        // (960, 540), then (480, -270), then (480, 270), the screen's middle.
        toPixels = glm::translate(toPixels, glm::vec3(0.0f, static_cast<float>(size.height), 0.0f));
        toPixels = glm::scale(toPixels, glm::vec3(static_cast<float>(size.width) / areaSize.x,
                                                  -static_cast<float>(size.height) / areaSize.y, 1.0f));
        toPixels = glm::translate(toPixels, glm::vec3(-area.min, 0.0f));
        // DrawTree multiplies in only the groups of children, so the canvas has to arrive with its
        // alpha worked out.
        DrawTree(canvas, toPixels, CanvasGroup::EffectiveAlpha(canvas), std::nullopt);
    }
    // Sends the last batch while its texture and clip are still set; the scissor goes off only
    // after that, so that it cannot cut later drawing or clearing.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Expects toPixels to map the object's own space to pixels and alpha to include the object's own
// groups already; clip is the parent's.
void UiDrawer::DrawTree(SceneObject& object, const glm::mat4& toPixels, float alpha, const Clip& clip) {
    Transform& transform = object.GetTransform();
    Clip inner = clip;
    // The rectangle cuts this object's own graphics as well as its children, since both are given
    // inner.
    if (object.Get<RectClip>() != nullptr && object.Get<RectClip>()->IsEnabled()) {
        if (const RectTransform* rect = object.Get<RectTransform>()) {
            const Rect local = rect->LocalRect();
            const glm::vec2 a(toPixels * glm::vec4(local.min, 0.0f, 1.0f));
            const glm::vec2 b(toPixels * glm::vec4(local.max, 0.0f, 1.0f));
            // The y flip swaps the upper and lower corner, so the two are sorted into min and max
            // again.
            inner = Intersect(clip, Rect{glm::min(a, b), glm::max(a, b)});
        }
    }
    // A fully faded object queues nothing, and its texts are not checked for misfits either.
    if (alpha > 0.0f) {
        for (const std::shared_ptr<Component>& component : object.Components()) {
            if (component->IsDestroyed() || !component->IsEnabled()) continue;
            if (auto* text = dynamic_cast<Text*>(component.get())) {
                // Sets the clip for the whole text: AddQuad takes over currentClip and never sees
                // inner.
                Use({Fill::Glyphs, glyphs->Texture()}, inner);
                DrawText(*text, toPixels, alpha);
            } else if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                auto* image = dynamic_cast<Image*>(graphic);
                // Has to come before Mesh(), because SpriteBrush may still fill in the sprite's
                // rectangle and borders.
                const Brush brush = image != nullptr ? SpriteBrush(*image) : Brush{Fill::Plain, white};
                const UiMesh& mesh = graphic->Mesh();
                if (mesh.indices.empty()) continue;
                Use(brush, inner);
                // Indices are written out as plain vertices, since Flush draws without an index
                // buffer. Positions are transformed here, so objects with different matrices can
                // share one draw call.
                for (const uint32_t index : mesh.indices) {
                    const UiVertex& v = mesh.vertices[index];
                    const glm::vec2 pixel(toPixels * glm::vec4(v.position, 0.0f, 1.0f));
                    vertices.push_back({pixel, v.uv, {glm::vec3(v.color), v.color.a * alpha}});
                }
            }
        }
    }
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.ChildAt(i).Owner();
        // A canvas inside a canvas is drawn on its own turn.
        if (!child.ActiveFlag() || child.Get<CanvasScaler>() != nullptr) continue;
        // Starts afresh for each child, so a group fades its own subtree and not its siblings: 0.8
        // from above and a group of 0.5 give 0.4.
        float childAlpha = alpha;
        for (const CanvasGroup* group : child.GetAll<CanvasGroup>()) {
            if (group->IsEnabled()) childAlpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        }
        DrawTree(child, toPixels * child.GetTransform().LocalMatrix(), childAlpha, inner);
    }
}

// Lays the text out in pixels rather than canvas units. The first pass decodes the runs and
// measures the lines, the second places the glyphs and gathers the extent of their ink for the
// misfit check.
void UiDrawer::DrawText(Text& text, const glm::mat4& toPixels, float alpha) {
    const RectTransform* rect = text.Rect();
    if (rect == nullptr || text.Value().empty()) return;
    const Rect local = rect->LocalRect();
    const glm::vec2 a(toPixels * glm::vec4(local.min, 0.0f, 1.0f));
    const glm::vec2 b(toPixels * glm::vec4(local.max, 0.0f, 1.0f));
    const Rect box{glm::min(a, b), glm::max(a, b)};
    // Pixels per canvas unit along the text's own x axis.
    const float scale = glm::length(glm::vec2(toPixels[0]));
    // Glyphs are taken at the size they have on the screen: font size 24 at scale 1.5 asks for 36
    // pixels, within the atlas's limits.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)),
                                     GlyphAtlas::minPixelSize, GlyphAtlas::maxPixelSize);
    // Both lists run in step, so a glyph's source index finds its character and its colour.
    // Joining the runs first lets lines break and kern regardless of colour changes.
    std::vector<char32_t> points;
    std::vector<glm::vec4> colors;
    for (const TextRun& run : text.Runs()) {
        for (const char32_t point : DecodeUtf8(run.text)) {
            points.push_back(point);
            colors.push_back(run.color);
        }
    }
    const GlyphAdvance advance = [this, pixelSize](char32_t point) {
        const Glyph* glyph = glyphs->Find(pixelSize, point);
        if (glyph == nullptr) {
            // The atlas is full: draw what is queued, then start it over.
            Flush();
            glyphs->Reset();
            glyph = glyphs->Find(pixelSize, point);
        }
        return glyph != nullptr ? glyph->advance : 0.0f;
    };
    const GlyphKerning kerning = [this, pixelSize](char32_t left, char32_t right) {
        return glyphs->Kerning(pixelSize, left, right);
    };
    const LineLayout layout = LayOutLines(points, box.Size().x, advance, kerning);
    const float lineHeight = glyphs->LineHeight(pixelSize);
    const glm::vec2 align = AlignmentFractions(text.alignment);
    const float blockHeight = lineHeight * static_cast<float>(layout.lineWidths.size());
    // In a box 100 high, two lines of 20 in the middle start (100 - 40) * 0.5 = 30 below its top.
    // A block taller than the box gives a negative offset and spills over the top unless aligned
    // to the start.
    const float top = box.min.y + (box.Size().y - blockHeight) * align.y;
    // Starts inside out, so the first inked glyph sets both corners; if it is still so after the
    // loop, nothing was inked.
    Rect drawn{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const LaidGlyph& each : layout.glyphs) {
        // Looked up again instead of kept from the first pass, because a Reset during the layout
        // may have dropped earlier glyphs.
        const Glyph* glyph = glyphs->Find(pixelSize, points[each.source]);
        if (glyph == nullptr || glyph->size.x <= 0.0f) continue;
        const float left =
            box.min.x + (box.Size().x - layout.lineWidths[static_cast<size_t>(each.line)]) * align.x;
        // Whole pixels keep the glyph's texels in line with the screen's, so the letters stay
        // sharp.
        const glm::vec2 origin(std::round(left + each.x),
                               std::round(top + lineHeight * static_cast<float>(each.line)));
        const glm::vec4& color = colors[each.source];
        AddQuad(origin, origin + glyph->size, glyph->uvMin, glyph->uvMax,
                {glm::vec3(color), color.a * alpha});
        if (glyph->inkMin.x <= glyph->inkMax.x) {
            drawn.min = glm::min(drawn.min, origin + glyph->inkMin);
            drawn.max = glm::max(drawn.max, origin + glyph->inkMax);
        }
    }
    const bool inked = drawn.min.x <= drawn.max.x;
    // A pixel of rounding either way is no misfit.
    const bool outside = inked && (glm::any(glm::lessThan(drawn.min, box.min - 1.0f)) ||
                                   glm::any(glm::greaterThan(drawn.max, box.max + 1.0f)));
    // A broken word is noted even when all its pixels lie inside the box.
    if (outside || layout.wordBroken)
        misfits.push_back(
            {text.Owner().Path(), text.Value(), box, inked ? drawn : Rect{}, layout.wordBroken});
}

void UiDrawer::AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                       const glm::vec2& uvMax, const glm::vec4& color) {
    // The glyph atlas may have started over (a new texture) since the text chose its brush.
    Use({Fill::Glyphs, glyphs->Texture()}, currentClip);
    const Vertex topLeft{min, uvMin, color}, topRight{{max.x, min.y}, {uvMax.x, uvMin.y}, color},
        bottomRight{max, uvMax, color}, bottomLeft{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    // Two triangles share the diagonal from top left to bottom right; its corners are repeated
    // because there are no indices.
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft});
}

// Failures are stored too, so a bad atlas is read and reported once, not every frame. The returned
// reference stays valid as more atlases are added, since a std::map does not move its elements.
const UiDrawer::AtlasTexture& UiDrawer::AtlasNamed(const std::string& name) {
    if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
    AtlasTexture made;
    if (Engine::Exists()) {
        Resources& resources = Engine::Current().GetResources();
        Result<std::shared_ptr<const SpriteAtlas>> atlas = SpriteAtlas::Load(resources, name);
        if (!atlas) {
            Report("the atlas cannot be drawn " + name + ": " + atlas.Error());
        } else {
            std::string texturePath = atlas.Value()->TexturePath();
            // The extension is passed separately below: "ui/icons.png" becomes "ui/icons".
            if (texturePath.ends_with(".png")) texturePath.resize(texturePath.size() - 4);
            Result<PixelImage> picture =
                resources.Exists(texturePath, "png")
                    ? ReadPng(resources.FileOf(texturePath, "png"))
                    : Result<PixelImage>(Failure("the texture is missing: " + atlas.Value()->TexturePath()));
            if (!picture) {
                Report("the atlas cannot be drawn " + name + ": " + picture.Error());
            } else if (picture.Value().width != atlas.Value()->Width() ||
                       picture.Value().height != atlas.Value()->Height()) {
                Report("the atlas cannot be drawn " + name + ": its texture is not the size the atlas says");
            } else {
                // Uploading binds the new texture: the queued quads go out first, then the current one
                // returns.
                Flush();
                // The atlas is set only together with its texture, so a caller that finds an atlas
                // can rely on the texture having been uploaded.
                made.atlas = std::move(atlas).Value();
                made.texture = UploadSpriteTexture(picture.Value());
                glBindTexture(GL_TEXTURE_2D, current.texture);
            }
        }
    }
    return atlases.emplace(name, std::move(made)).first->second;
}

UiDrawer::Brush UiDrawer::SpriteBrush(Image& image) {
    if (!image.sprite.IsSet()) return {Fill::Plain, white};
    const AtlasTexture& atlas = AtlasNamed(image.sprite.atlas);
    std::optional<SpriteRef> found = atlas.atlas ? atlas.atlas->Find(image.sprite.name) : std::nullopt;
    if (!found) {
        // insert reports true only the first time, which limits the message to one per sprite.
        // When the atlas itself failed, AtlasNamed has already told it.
        if (atlas.atlas && reported.insert(image.sprite.atlas + "/" + image.sprite.name).second)
            Report("the sprite is not in the atlas " + image.sprite.atlas + "/" + image.sprite.name);
        // Drawn in its colour over the whole white texture, whatever rectangle it holds.
        return {Fill::Plain, white};
    }
    // A sprite named in a template knows only its names until now.
    if (!(*found == image.sprite)) image.sprite = std::move(*found);
    return {Fill::Sprite, atlas.texture};
}

void UiDrawer::Use(const Brush& brush, const Clip& clip) {
    // Two absent clips are equal; the corners are compared only when both clips exist.
    const bool sameClip = clip.has_value() == currentClip.has_value() &&
                          (!clip || (clip->min == currentClip->min && clip->max == currentClip->max));
    if (brush == current && sameClip) return;
    // The queued vertices belong to the old texture, mode and clip, so they go out before any of
    // these change.
    Flush();
    if (brush.fill != current.fill)
        glUniform1i(program.Uniform("uMode"), brush.fill == Fill::Glyphs   ? 1
                                              : brush.fill == Fill::Sprite ? 2
                                                                           : 0);
    if (brush.texture != current.texture) glBindTexture(GL_TEXTURE_2D, brush.texture);
    current = brush;
    if (!sameClip) {
        currentClip = clip;
        if (!clip) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes x = 10
            // and width 21 - 10 = 11. The width and height stop at 0 because glScissor rejects
            // negative sizes and would leave the old rectangle in force.
            const int x = static_cast<int>(std::floor(clip->min.x));
            const int y = static_cast<int>(std::floor(clip->min.y));
            const int width = std::max(0, static_cast<int>(std::ceil(clip->max.x)) - x);
            const int height = std::max(0, static_cast<int>(std::ceil(clip->max.y)) - y);
            // GL counts scissor rows from the bottom: on a screen 600 high, y = 100 with height 50
            // becomes 600 - 100 - 50 = 450.
            glScissor(x, screen.height - y - height, width, height);
        }
    }
}

void UiDrawer::Flush() {
    if (vertices.empty()) return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Replaces the whole buffer for every batch, so the driver can hand out new storage instead of
    // waiting for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    vertices.clear();
}

}  // namespace engine
