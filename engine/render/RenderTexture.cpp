/*
 * Draws on the CPU into a picture of RGBA bytes. DrawQuad takes an area in fractions of the
 * target, finds the pixels it covers, samples the texture bilinearly for each and blends the
 * tinted result over what is there. Sample positions are worked out per column and per row
 * beforehand, so the pixel loop only mixes four texels. Results build up from call to call until
 * Clear or CopyFrom overwrites them, so draw order matters.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

uint8_t Byte(float value) {
    // Adding 0.5 rounds to nearest instead of down: 0.5 becomes 128. Clamping first keeps the cast
    // within a byte.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// One axis of a bilinear sample: the two texels either side and how far towards the second.
struct Tap {
    int near = 0;
    int far = 0;
    float fraction = 0.0f;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height) {
    // A size of zero or less becomes 1, so there is always a pixel to address. The picture starts
    // out transparent black.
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
    // An empty or flipped area draws nothing; the sampling below also divides by the span.
    if (span.x <= 0.0f || span.y <= 0.0f) return;
    // Every pixel whose centre lies inside the quad, as a rasteriser fills it.
    const int x0 = std::max(0, static_cast<int>(std::ceil(min.x - 0.5f)));
    // The end is exclusive and rounded like the start, so quads that share an edge do not both
    // blend the pixels on it. With an edge at 10.5, pixel 10 belongs to the quad starting there,
    // not to the one ending there.
    const int x1 = std::min(pixels.width, static_cast<int>(std::ceil(max.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(min.y - 0.5f)));
    const int y1 = std::min(pixels.height, static_cast<int>(std::ceil(max.y - 0.5f)));
    if (x0 >= x1 || y0 >= y1) return;
    // The bilinear taps of each column and row are the same all along the quad: found once.
    const auto taps = [](int first, int last, float start, float length, int texels) {
        std::vector<Tap> found;
        found.reserve(static_cast<size_t>(last - first));
        for (int i = first; i < last; ++i) {
            // Maps a pixel centre to texel centres. The start and length are those of the
            // unclipped quad, so a quad partly off the target keeps its picture in place. With 2
            // texels over 4 pixels, pixel 1 gives 1.5 / 4 * 2 - 0.5 = 0.25: a quarter of the way
            // from texel 0 to texel 1.
            const float at =
                (static_cast<float>(i) + 0.5f - start) / length * static_cast<float>(texels) - 0.5f;
            const float base = std::floor(at);
            const int near = static_cast<int>(base);
            // Beyond the outer texel centres both taps clamp to the edge texel. Pixel 0 of that
            // example gives -0.25, so texel 0 is mixed with itself.
            found.push_back(
                {std::clamp(near, 0, texels - 1), std::clamp(near + 1, 0, texels - 1), at - base});
        }
        return found;
    };
    const std::vector<Tap> columns = taps(x0, x1, min.x, span.x, texture.Width());
    const std::vector<Tap> rows = taps(y0, y1, min.y, span.y, texture.Height());
    const uint8_t* texels = texture.Pixels().rgba.data();
    const auto stride = static_cast<size_t>(texture.Width()) * 4;
    // Folds the scaling of texel bytes to 0..1 into the tint, sparing a division per sample.
    const glm::vec4 tint = color / 255.0f;
    for (int y = y0; y < y1; ++y) {
        const Tap& row = rows[static_cast<size_t>(y - y0)];
        const uint8_t* upper = texels + static_cast<size_t>(row.near) * stride;
        const uint8_t* lower = texels + static_cast<size_t>(row.far) * stride;
        uint8_t* at = &pixels.rgba[(static_cast<size_t>(y) * static_cast<size_t>(pixels.width) +
                                    static_cast<size_t>(x0)) *
                                   4];
        for (int x = x0; x < x1; ++x, at += 4) {
            const Tap& column = columns[static_cast<size_t>(x - x0)];
            const uint8_t* a = upper + static_cast<size_t>(column.near) * 4;
            const uint8_t* b = upper + static_cast<size_t>(column.far) * 4;
            const uint8_t* c = lower + static_cast<size_t>(column.near) * 4;
            const uint8_t* d = lower + static_cast<size_t>(column.far) * 4;
            // The four weights add up to 1.
            const float wa = (1.0f - column.fraction) * (1.0f - row.fraction);
            const float wb = column.fraction * (1.0f - row.fraction);
            const float wc = (1.0f - column.fraction) * row.fraction;
            const float wd = column.fraction * row.fraction;
            const auto mix = [&](int channel) {
                return static_cast<float>(a[channel]) * wa + static_cast<float>(b[channel]) * wb +
                       static_cast<float>(c[channel]) * wc + static_cast<float>(d[channel]) * wd;
            };
            // A tint above 1 can brighten the texture, so the product is capped.
            const float alpha = std::min(mix(3) * tint.a, 1.0f);
            if (alpha <= 0.0f) continue;
            const float keep = 1.0f - alpha;
            for (int channel = 0; channel < 3; ++channel) {
                const float source = std::min(mix(channel) * tint[channel], 1.0f);
                // The source colour is weighted by its alpha and the old one by the rest. White at
                // alpha 0.5 over transparent black stores 128 in all four channels.
                at[channel] = Byte(source * alpha + static_cast<float>(at[channel]) / 255.0f * keep);
            }
            at[3] = Byte(alpha + static_cast<float>(at[3]) / 255.0f * keep);
        }
    }
}

// Copies the overlap from the top left corner without scaling; anything outside it becomes
// transparent black. The source must be another texture, as this one is zeroed before the source
// is read.
void RenderTexture::CopyFrom(const RenderTexture& source) {
    std::fill(pixels.rgba.begin(), pixels.rgba.end(), 0);
    const int width = std::min(pixels.width, source.pixels.width);
    const int height = std::min(pixels.height, source.pixels.height);
    // Row by row, because the two pictures may differ in width and so in the distance between
    // rows.
    for (int y = 0; y < height; ++y) {
        const auto from =
            source.pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y) * source.pixels.width * 4;
        std::copy(from, from + static_cast<std::ptrdiff_t>(width) * 4,
                  pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y) * pixels.width * 4);
    }
}

}  // namespace engine
