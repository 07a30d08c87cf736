#include "engine/platform/sdl/UiDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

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

// Glyphs (mode 1) keep their coverage in the red channel of the atlas.
const char* const uiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = uMode == 1 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    return Rect{glm::max(a->min, b.min), glm::min(a->max, b.max)};
}

// Horizontal and vertical place of the text block: 0 start, 0.5 middle, 1 end.
glm::vec2 AlignmentFractions(TextAlignment alignment) {
    const auto index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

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
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    const uint32_t pixel = 0xFFFFFFFFu;
    glGenTextures(1, &drawer->white);
    glBindTexture(GL_TEXTURE_2D, drawer->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return drawer;
}

UiDrawer::~UiDrawer() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &buffer);
    glDeleteTextures(1, &white);
}

void UiDrawer::Draw(Scene& scene, ScreenSize size) {
    if (size.width <= 0 || size.height <= 0) return;
    screen = size;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    glUniform2f(program.Uniform("uScreen"), static_cast<float>(size.width), static_cast<float>(size.height));
    glUniform1i(program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    currentFill = Fill::Plain;
    currentClip.reset();
    glUniform1i(program.Uniform("uMode"), 0);
    glBindTexture(GL_TEXTURE_2D, white);
    glDisable(GL_SCISSOR_TEST);
    for (CanvasScaler* scaler : scene.Canvases()) {
        if (scaler->IsDestroyed() || !scaler->IsEnabled()) continue;
        SceneObject& canvas = scaler->Owner();
        const RectTransform* rect = canvas.Get<RectTransform>();
        if (rect == nullptr || !canvas.ActiveInTree()) continue;
        const Rect area = rect->LocalRect();
        const glm::vec2 areaSize = glm::max(area.Size(), glm::vec2(1e-6f));
        // Canvas space (y up, pivot at the origin) to pixels (y down, origin top-left).
        glm::mat4 toPixels(1.0f);
        toPixels = glm::translate(toPixels, glm::vec3(0.0f, static_cast<float>(size.height), 0.0f));
        toPixels = glm::scale(toPixels, glm::vec3(static_cast<float>(size.width) / areaSize.x,
                                                  -static_cast<float>(size.height) / areaSize.y, 1.0f));
        toPixels = glm::translate(toPixels, glm::vec3(-area.min, 0.0f));
        DrawTree(canvas, toPixels, CanvasGroup::EffectiveAlpha(canvas), std::nullopt);
    }
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiDrawer::DrawTree(SceneObject& object, const glm::mat4& toPixels, float alpha, const Clip& clip) {
    Transform& transform = object.GetTransform();
    Clip inner = clip;
    if (object.Get<RectClip>() != nullptr && object.Get<RectClip>()->IsEnabled()) {
        if (const RectTransform* rect = object.Get<RectTransform>()) {
            const Rect local = rect->LocalRect();
            const glm::vec2 a(toPixels * glm::vec4(local.min, 0.0f, 1.0f));
            const glm::vec2 b(toPixels * glm::vec4(local.max, 0.0f, 1.0f));
            inner = Intersect(clip, Rect{glm::min(a, b), glm::max(a, b)});
        }
    }
    if (alpha > 0.0f) {
        for (const std::shared_ptr<Component>& component : object.Components()) {
            if (component->IsDestroyed() || !component->IsEnabled()) continue;
            if (auto* text = dynamic_cast<Text*>(component.get())) {
                Use(Fill::Glyphs, inner);
                DrawText(*text, toPixels, alpha);
            } else if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                const UiMesh& mesh = graphic->Mesh();
                if (mesh.indices.empty()) continue;
                Use(Fill::Plain, inner);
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
        float childAlpha = alpha;
        for (const CanvasGroup* group : child.GetAll<CanvasGroup>()) {
            if (group->IsEnabled()) childAlpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        }
        DrawTree(child, toPixels * child.GetTransform().LocalMatrix(), childAlpha, inner);
    }
}

void UiDrawer::DrawText(Text& text, const glm::mat4& toPixels, float alpha) {
    const RectTransform* rect = text.Rect();
    if (rect == nullptr || text.Value().empty()) return;
    const Rect local = rect->LocalRect();
    const glm::vec2 a(toPixels * glm::vec4(local.min, 0.0f, 1.0f));
    const glm::vec2 b(toPixels * glm::vec4(local.max, 0.0f, 1.0f));
    const Rect box{glm::min(a, b), glm::max(a, b)};
    // Pixels per canvas unit along the text's own x axis.
    const float scale = glm::length(glm::vec2(toPixels[0]));
    const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)),
                                     GlyphAtlas::minPixelSize, GlyphAtlas::maxPixelSize);
    struct Placed {
        char32_t point;
        glm::vec4 color;
        float x;
        int line;
    };
    std::vector<Placed> placed;
    std::vector<float> lineWidths{0.0f};
    for (const TextRun& run : text.Runs()) {
        for (const char32_t point : DecodeUtf8(run.text)) {
            if (point == U'\n') {
                lineWidths.push_back(0.0f);
                continue;
            }
            const Glyph* glyph = glyphs->Find(pixelSize, point);
            if (glyph == nullptr) {
                // The atlas is full: draw what is queued, then start it over.
                Flush();
                glyphs->Reset();
                glyph = glyphs->Find(pixelSize, point);
                if (glyph == nullptr) continue;
            }
            float& width = lineWidths.back();
            // Long lines wrap at the box's edge (any character may start a line in Chinese text).
            if (width > 0.0f && width + glyph->advance > box.Size().x + 0.5f) {
                lineWidths.push_back(0.0f);
            }
            placed.push_back({point, run.color, lineWidths.back(), static_cast<int>(lineWidths.size()) - 1});
            lineWidths.back() += glyph->advance;
        }
    }
    const float lineHeight = glyphs->LineHeight(pixelSize);
    const glm::vec2 align = AlignmentFractions(text.alignment);
    const float blockHeight = lineHeight * static_cast<float>(lineWidths.size());
    const float top = box.min.y + (box.Size().y - blockHeight) * align.y;
    for (const Placed& each : placed) {
        const Glyph* glyph = glyphs->Find(pixelSize, each.point);
        if (glyph == nullptr || glyph->size.x <= 0.0f) continue;
        const float left = box.min.x + (box.Size().x - lineWidths[static_cast<size_t>(each.line)]) * align.x;
        const glm::vec2 origin(std::round(left + each.x),
                               std::round(top + lineHeight * static_cast<float>(each.line)));
        AddQuad(origin, origin + glyph->size, glyph->uvMin, glyph->uvMax,
                {glm::vec3(each.color), each.color.a * alpha}, Fill::Glyphs);
    }
}

void UiDrawer::AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                       const glm::vec2& uvMax, const glm::vec4& color, Fill fill) {
    Use(fill, currentClip);
    const Vertex topLeft{min, uvMin, color}, topRight{{max.x, min.y}, {uvMax.x, uvMin.y}, color},
        bottomRight{max, uvMax, color}, bottomLeft{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft});
}

void UiDrawer::Use(Fill fill, const Clip& clip) {
    const bool sameClip = clip.has_value() == currentClip.has_value() &&
                          (!clip || (clip->min == currentClip->min && clip->max == currentClip->max));
    if (fill == currentFill && sameClip) return;
    Flush();
    if (fill != currentFill) {
        currentFill = fill;
        glUniform1i(program.Uniform("uMode"), fill == Fill::Glyphs ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, fill == Fill::Glyphs ? glyphs->Texture() : white);
    }
    if (!sameClip) {
        currentClip = clip;
        if (!clip) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            const int x = static_cast<int>(std::floor(clip->min.x));
            const int y = static_cast<int>(std::floor(clip->min.y));
            const int width = std::max(0, static_cast<int>(std::ceil(clip->max.x)) - x);
            const int height = std::max(0, static_cast<int>(std::ceil(clip->max.y)) - y);
            glScissor(x, screen.height - y - height, width, height);
        }
    }
}

void UiDrawer::Flush() {
    if (vertices.empty()) return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    vertices.clear();
}

}  // namespace engine
