// Pictures the CPU holds and draws from: a texture (RGBA bytes, top row first, shared by whoever uses
// it) and a sprite, a pixel rectangle cut from a texture.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Result.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Texture {
public:
    // Fails on an empty picture or one whose bytes do not match its size.
    [[nodiscard]] static Result<std::shared_ptr<const Texture>> Make(std::string name, PixelImage pixels);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Width() const { return pixels.width; }
    [[nodiscard]] int Height() const { return pixels.height; }
    [[nodiscard]] const PixelImage& Pixels() const { return pixels; }
    // The colour (0..1 per channel) at a whole pixel, clamped to the picture.
    [[nodiscard]] glm::vec4 PixelAt(int x, int y) const;
    // Bilinear between pixel centres; uv (0, 0) is the top-left corner, (1, 1) the bottom-right one.
    [[nodiscard]] glm::vec4 Sample(glm::vec2 uv) const;

private:
    Texture(std::string name, PixelImage pixels) : name(std::move(name)), pixels(std::move(pixels)) {}

    std::string name;
    PixelImage pixels;
};

// A rectangle of a texture in pixels from its top-left corner.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
