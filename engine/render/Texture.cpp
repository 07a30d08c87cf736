/*
 * Turns raw RGBA bytes into a shared texture that cannot be changed and blends colours out of it.
 * Make's size check keeps the index in PixelAt inside the bytes, and Sample relies on PixelAt's
 * clamping at the edges.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

Result<std::shared_ptr<const Texture>> Texture::Make(std::string name, PixelImage pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return Failure("the texture " + name + " has no pixels");
    // Widened before multiplying, so a large width times height does not overflow int.
    if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4)
        return Failure("the texture " + name + " holds bytes that do not match its size");
    return std::shared_ptr<const Texture>(new Texture(std::move(name), std::move(pixels)));
}

glm::vec4 Texture::PixelAt(int x, int y) const {
    x = std::clamp(x, 0, pixels.width - 1);
    y = std::clamp(y, 0, pixels.height - 1);
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2], pixels.rgba[at + 3]) / 255.0f;
}

glm::vec4 Texture::Sample(glm::vec2 uv) const {
    // Shifts whole numbers onto pixel centres: 4 pixels wide, u = 0.5 gives 1.5, an even mix of
    // pixels 1 and 2.
    const glm::vec2 at = uv * glm::vec2(pixels.width, pixels.height) - glm::vec2(0.5f);
    // Floor, not a cast, because u = 0 gives -0.5, which must go down to -1.
    const glm::vec2 base = glm::floor(at);
    const glm::vec2 f = at - base;
    const int x = static_cast<int>(base.x);
    const int y = static_cast<int>(base.y);
    const glm::vec4 top = glm::mix(PixelAt(x, y), PixelAt(x + 1, y), f.x);
    const glm::vec4 bottom = glm::mix(PixelAt(x, y + 1), PixelAt(x + 1, y + 1), f.x);
    return glm::mix(top, bottom, f.y);
}

}  // namespace engine
