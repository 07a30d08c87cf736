// A picture the engine draws into on the CPU (a paint canvas): cleared to a colour, textured quads blended
// over it by their alpha, read back as pixels. Coordinates run from the top-left corner, like the screen's.
#pragma once

#include <glm/glm.hpp>

#include "engine/object/RectTransform.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture {
public:
    // A size below one pixel is taken as one.
    RenderTexture(int width, int height);

    [[nodiscard]] int Width() const { return pixels.width; }
    [[nodiscard]] int Height() const { return pixels.height; }
    void Clear(const glm::vec4& color);
    // `texture` tinted by `color` over the rectangle `area`, given as fractions of this picture's size
    // (0..1 on both axes); the texture's corners map to the rectangle's.
    void DrawQuad(const Rect& area, const Texture& texture, const glm::vec4& color);
    // Copies another picture of any size, cut or padded with transparent black.
    void CopyFrom(const RenderTexture& source);
    [[nodiscard]] const PixelImage& Pixels() const { return pixels; }

private:
    PixelImage pixels;
};

}  // namespace engine
