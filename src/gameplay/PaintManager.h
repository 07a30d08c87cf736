// Finger painting for development: while the pointer is held, a brush is stamped into a picture the size
// of the screen, the gaps between two pointer positions filled with stamps; the space key saves the
// picture as "<data folder>/1.png". Nothing in the game's flow starts it; it runs from its first use
// until it is switched off.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/object/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "src/core/Singleton.h"

namespace lumatrek {

class PaintManager final : public Singleton<PaintManager> {
public:
    enum class BrushColor : int32_t {
        red = 0,
        green = 1,
        blue = 2,
        pink = 3,
        yellow = 4,
        gray = 5,
        black = 6,
        white = 7,
        count = 8
    };

    // The key that saves the picture.
    static constexpr std::string_view saveKey = "Space";
    // Side in pixels of the round brush made when none is given.
    static constexpr int defaultBrushSide = 64;

    std::unique_ptr<engine::RenderTexture> texRender;
    std::unique_ptr<engine::RenderTexture> saveRender;
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    // The brush's tint is its "_Color".
    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<const engine::Texture> brushTypeTexture;
    float brushScale = 0.5f;
    BrushColor brushColorType = BrushColor::black;
    std::array<glm::vec4, static_cast<size_t>(BrushColor::count)> brushColor{{
        {1.0f, 0.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.0f, 1.0f},
        {0.0f, 0.0f, 1.0f, 1.0f},
        {1.0f, 0.0f, 1.0f, 1.0f},
        {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f},
        {0.5f, 0.5f, 0.5f, 1.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
    }};

    void OnUpdaten();
    // `pos`: the pointer in screen pixels from the top-left corner.
    void OnMouseMove(const glm::vec3& pos);
    void OnMouseUp();
    void DrawBrush(engine::RenderTexture& destTexture, const glm::vec2& pos,
                   const engine::Texture& sourceTexture, const glm::vec4& color, float scale);
    void DrawBrush(engine::RenderTexture& destTexture, int x, int y, const engine::Texture& sourceTexture,
                   const glm::vec4& color, float scale);
    // `destRect`: min is the centre in pixels, the size that of the stamp before scaling.
    void DrawBrush(engine::RenderTexture& destTexture, const engine::Rect& destRect,
                   const engine::Texture& sourceTexture, const glm::vec4& color, float scale);
    void Clear(engine::RenderTexture& destTexture);
    void SaveImageFile();
    void Dispose() override {}

    // Switches the frame step on or off; a stroke in progress ends when it goes off.
    void SetPainting(bool on);
    [[nodiscard]] bool IsPainting() const { return painting; }

private:
    friend class Singleton<PaintManager>;
    PaintManager() = default;
    void Init() override;
    void Stamp(const glm::vec2& at);

    bool painting = false;
    // The pointer was held at the last step, so a release is seen once.
    bool wasHeld = false;
};

}  // namespace lumatrek
