#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) {
    pixels.width = std::max(width, 1);
    pixels.height = std::max(height, 1);
    pixels.rgba.assign(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4, 0);
}

void RenderTexture::Clear(const glm::vec4& color) {
    const uint8_t channels[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = channels[i % 4];
}

void RenderTexture::DrawQuad(const Rect& area, const Texture& texture, const glm::vec4& color) {
    const glm::vec2 size(pixels.width, pixels.height);
    const glm::vec2 min = area.min * size;
    const glm::vec2 max = area.max * size;
    const glm::vec2 span = max - min;
    if (span.x <= 0.0f || span.y <= 0.0f) return;
    // Every pixel whose centre lies inside the quad, as a rasteriser fills it.
    const int x0 = std::max(0, static_cast<int>(std::ceil(min.x - 0.5f)));
    const int x1 = std::min(pixels.width, static_cast<int>(std::ceil(max.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(min.y - 0.5f)));
    const int y1 = std::min(pixels.height, static_cast<int>(std::ceil(max.y - 0.5f)));
    for (int y = y0; y < y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f - min.y) / span.y;
        for (int x = x0; x < x1; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - min.x) / span.x;
            const glm::vec4 source = texture.Sample({u, v}) * color;
            if (source.a <= 0.0f) continue;
            uint8_t* at = &pixels.rgba[(static_cast<size_t>(y) * static_cast<size_t>(pixels.width) +
                                        static_cast<size_t>(x)) *
                                       4];
            const glm::vec4 target = glm::vec4(at[0], at[1], at[2], at[3]) / 255.0f;
            const glm::vec3 rgb = glm::vec3(source) * source.a + glm::vec3(target) * (1.0f - source.a);
            const float alpha = source.a + target.a * (1.0f - source.a);
            at[0] = Byte(rgb.r);
            at[1] = Byte(rgb.g);
            at[2] = Byte(rgb.b);
            at[3] = Byte(alpha);
        }
    }
}

void RenderTexture::CopyFrom(const RenderTexture& source) {
    std::fill(pixels.rgba.begin(), pixels.rgba.end(), 0);
    const int width = std::min(pixels.width, source.pixels.width);
    const int height = std::min(pixels.height, source.pixels.height);
    for (int y = 0; y < height; ++y) {
        const auto from =
            source.pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y) * source.pixels.width * 4;
        std::copy(from, from + static_cast<std::ptrdiff_t>(width) * 4,
                  pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y) * pixels.width * 4);
    }
}

}  // namespace engine
