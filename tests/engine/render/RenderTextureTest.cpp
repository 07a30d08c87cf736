/*
 * Draws into small in-memory targets and compares single pixels, to fix how quads cover and blend
 * and how one target is copied into another. Solid makes one-colour source pictures and At picks a
 * pixel out of the target's byte array. Sizes are small enough for the expected pixels to be
 * worked out by hand.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

namespace {

engine::PixelImage Solid(int width, int height, glm::u8vec4 color) {
    engine::PixelImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
}

glm::ivec4 At(const engine::RenderTexture& target, int x, int y) {
    const auto& rgba = target.Pixels().rgba;
    // Rows follow one another from the top, four bytes to a pixel: in a target 10 wide, pixel (2,
    // 1) starts at byte (1 * 10 + 2) * 4 = 48.
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(target.Width()) + static_cast<size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

TEST(RenderTextureTest, AQuadCoversThePixelsWhoseCentresItHoldsTintedAndBlended) {
    engine::RenderTexture target(10, 4);
    target.Clear({0.0f, 0.0f, 1.0f, 1.0f});
    const auto white = engine::Texture::Make("White", Solid(2, 2, {255, 255, 255, 255})).Value();
    // Pixels 2..4 across and row 1 down, from the top-left corner.
    target.DrawQuad({{0.2f, 0.25f}, {0.5f, 0.5f}}, *white, {1.0f, 0.0f, 0.0f, 0.5f});
    // The quad's corners scale to x from 0.2 * 10 = 2 to 0.5 * 10 = 5 and y from 0.25 * 4 = 1 to
    // 0.5 * 4 = 2. The centres 2.5, 3.5 and 4.5 across and 1.5 down fall inside.
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 4; ++y) {
            const bool inside = x >= 2 && x <= 4 && y == 1;
            // Half-transparent red over opaque blue gives 255 * 0.5 = 127.5 in both channels,
            // rounded to 128, while alpha stays at 255.
            EXPECT_EQ(At(target, x, y), inside ? glm::ivec4(128, 0, 128, 255) : glm::ivec4(0, 0, 255, 255))
                << x << "," << y;
        }
    }
    // Transparent texels leave the picture as it is; a quad off the picture draws nothing and does not fail.
    const auto clear = engine::Texture::Make("Clear", Solid(1, 1, {255, 255, 255, 0})).Value();
    target.DrawQuad({{0.0f, 0.0f}, {1.0f, 1.0f}}, *clear, glm::vec4(1.0f));
    // Both corners lie outside the 0 to 1 span of the picture on both axes.
    target.DrawQuad({{1.5f, -2.0f}, {3.0f, -1.0f}}, *white, glm::vec4(1.0f));
    EXPECT_EQ(At(target, 0, 0), glm::ivec4(0, 0, 255, 255));
}

TEST(RenderTextureTest, ACopyTakesThePicturePaddedOrCut) {
    engine::RenderTexture source(3, 2);
    source.Clear({1.0f, 1.0f, 1.0f, 1.0f});
    engine::RenderTexture larger(4, 3);
    larger.Clear({1.0f, 0.0f, 0.0f, 1.0f});
    larger.CopyFrom(source);
    EXPECT_EQ(At(larger, 2, 1), glm::ivec4(255));
    // The source is 3 x 2, so column 3 and row 2 of the 4 x 3 target have no source pixel. They
    // must become zero instead of keeping the red from Clear.
    EXPECT_EQ(At(larger, 3, 1), glm::ivec4(0)) << "beyond the source is transparent";
    EXPECT_EQ(At(larger, 0, 2), glm::ivec4(0));
    engine::RenderTexture smaller(1, 1);
    smaller.CopyFrom(source);
    EXPECT_EQ(At(smaller, 0, 0), glm::ivec4(255));
}

}  // namespace
