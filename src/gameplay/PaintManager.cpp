/*
 * Turns pointer input into brush stamps on a texture that keeps its content between frames. Init
 * builds the textures and the brush, then registers OnUpdaten with MonoUpdateManager. While the
 * pointer is held, that step feeds OnMouseMove, which stamps the new position and the gap back to
 * the last one. The DrawBrush overloads lead to the one taking a rectangle, which converts pixels
 * to fractions of the screen.
 */
#include "src/gameplay/PaintManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/PngFile.h"
#include "src/core/MonoUpdateManager.h"

namespace lumatrek {

namespace {

// A white disc whose rim fades over its last pixel, so stamps overlap into smooth strokes.
std::shared_ptr<const engine::Texture> RoundBrush(int side) {
    engine::PixelImage disc;
    disc.width = side;
    disc.height = side;
    disc.rgba.reserve(static_cast<size_t>(side) * static_cast<size_t>(side) * 4);
    const float radius = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre, hence the added half. For side 64, pixel (63, 31)
            // lies about 31.504 from the middle, so its alpha is 0.496, stored as 126; the corners
            // get 0.
            const float distance = glm::length(glm::vec2(x, y) + glm::vec2(0.5f) - glm::vec2(radius));
            const float alpha = std::clamp(radius - distance, 0.0f, 1.0f);
            disc.rgba.insert(disc.rgba.end(),
                             {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0f))});
        }
    }
    return engine::Texture::Make("Brush", std::move(disc)).Value();
}

}  // namespace

void PaintManager::Init() {
    const engine::ScreenSize screen = engine::Engine::Current().App().Screen();
    texRender = std::make_unique<engine::RenderTexture>(screen.width, screen.height);
    saveRender = std::make_unique<engine::RenderTexture>(screen.width, screen.height);
    mat = std::make_shared<engine::Material>("Brush");
    brushTypeTexture = RoundBrush(defaultBrushSide);
    Clear(*texRender);
    // Comes last, so the textures and brush exist before the first step can run.
    SetPainting(true);
}

void PaintManager::SetPainting(bool on) {
    // Keeps the step from being registered twice.
    if (on == painting) return;
    painting = on;
    const CallBack step = CallBack::Of<&PaintManager::OnUpdaten>(this);
    if (on) {
        MonoUpdateManager::RegisterUpdate(step);
    } else {
        MonoUpdateManager::RemoveUpdate(step);
        // Forgets the last position, so painting switched on again does not draw a line from the
        // old stroke.
        OnMouseUp();
        wasHeld = false;
    }
}

void PaintManager::OnUpdaten() {
    engine::Engine& engine = engine::Engine::Current();
    const engine::PointerInput& pointer = engine.Pointer();
    if (pointer.IsPressed()) OnMouseMove(glm::vec3(pointer.Position(), 0.0f));
    if (wasHeld && !pointer.IsPressed()) OnMouseUp();
    // Updated after the release test, which needs the value of the previous step.
    wasHeld = pointer.IsPressed();
    if (engine.Keys().PressedThisFrame(saveKey)) SaveImageFile();
}

void PaintManager::Stamp(const glm::vec2& at) {
    if (texRender == nullptr || brushTypeTexture == nullptr) return;
    const glm::vec4 color = brushColor[static_cast<size_t>(brushColorType)];
    mat->SetColor("_Color", color);
    DrawBrush(*texRender, static_cast<int>(at.x), static_cast<int>(at.y), *brushTypeTexture, color,
              brushScale);
}

void PaintManager::OnMouseMove(const glm::vec3& pos) {
    endPosition = pos;
    Stamp(endPosition);
    // The zero vector stands for no stroke in progress, so the first position of a stroke gets a
    // single stamp and no line.
    if (startPosition != glm::vec3(0.0f)) {
        const float distance = glm::distance(startPosition, endPosition);
        if (distance > 1.0f) {
            // Stamps lie one pixel apart: a distance of 10.6 gives 10 of them, at 0 to 9 pixels
            // from the start. The end has been stamped above.
            const int steps = static_cast<int>(distance);
            for (int i = 0; i < steps; ++i)
                Stamp(startPosition + (static_cast<float>(i) / distance) * (endPosition - startPosition));
        }
    }
    startPosition = endPosition;
}

void PaintManager::OnMouseUp() {
    startPosition = glm::vec3(0.0f);
}

void PaintManager::DrawBrush(engine::RenderTexture& destTexture, const glm::vec2& pos,
                             const engine::Texture& sourceTexture, const glm::vec4& color, float scale) {
    DrawBrush(destTexture, static_cast<int>(pos.x), static_cast<int>(pos.y), sourceTexture, color, scale);
}

void PaintManager::DrawBrush(engine::RenderTexture& destTexture, int x, int y,
                             const engine::Texture& sourceTexture, const glm::vec4& color, float scale) {
    const glm::vec2 centre(x, y);
    // The rectangle's min carries the centre and its extent only the brush size, as the overload
    // below expects.
    DrawBrush(destTexture,
              engine::Rect{centre, centre + glm::vec2(sourceTexture.Width(), sourceTexture.Height())},
              sourceTexture, color, scale);
}

void PaintManager::DrawBrush(engine::RenderTexture& destTexture, const engine::Rect& destRect,
                             const engine::Texture& sourceTexture, const glm::vec4& color, float scale) {
    const engine::ScreenSize screen = engine::Engine::Current().App().Screen();
    // At least 1 each way, so a screen without size does not divide by zero.
    const glm::vec2 size(std::max(screen.width, 1), std::max(screen.height, 1));
    // Scaling works around the centre: a 64 pixel brush at scale 0.5 gives a half of 16 and covers
    // 32 pixels.
    const glm::vec2 half = destRect.Size() * scale * 0.5f;
    const glm::vec2 centre = destRect.min;
    destTexture.DrawQuad({(centre - half) / size, (centre + half) / size}, sourceTexture, color);
}

void PaintManager::Clear(engine::RenderTexture& destTexture) {
    destTexture.Clear(glm::vec4(0.0f));
}

void PaintManager::SaveImageFile() {
    engine::Engine& engine = engine::Engine::Current();
    if (texRender == nullptr) return;
    // Made anew for each save in the size of the painted picture, so the copy matches it.
    saveRender = std::make_unique<engine::RenderTexture>(texRender->Width(), texRender->Height());
    saveRender->CopyFrom(*texRender);
    const std::filesystem::path file = engine.App().PersistentDataPath() / "1.png";
    // A failed write is logged and painting goes on.
    if (const engine::Result<void> written = engine::WritePng(file, saveRender->Pixels()); !written)
        engine.GetLog().Error(written.Error());
}

}  // namespace lumatrek
