/*
 * Checks how GameTools::TextureFromSprite turns a sprite, a rectangle on a texture page, into a
 * texture. A sprite covering the whole page gives back the page itself, and a smaller one gives a
 * new texture with the pixels copied. A sprite that leaves its page, has no width or has no page
 * gives null and logs one error.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "src/core/GameTools.h"
#include "support/LogCapture.h"

namespace {

using lumatrek::GameTools;

// A 4 x 3 page whose pixel (x, y) has red x * 10 and green y * 10.
std::shared_ptr<const engine::Texture> Page() {
    // Pixels are appended row by row with four bytes each, so the buffer ends at 4 * 3 * 4 = 48
    // bytes.
    engine::PixelImage image{4, 3, {}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.rgba.insert(image.rgba.end(),
                              {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 0, 255});
    return engine::Texture::Make("Page", std::move(image)).Value();
}

TEST(GameToolsTextureTest, AWholePageIsReturnedItselfAndAnyPartIsCutIntoItsOwnTexture) {
    const engine::Engine engine;
    const std::shared_ptr<const engine::Texture> page = Page();
    EXPECT_EQ(GameTools::TextureFromSprite({page, 0, 0, 4, 3}), page);
    const struct {
        engine::Sprite sprite;
    } cases[] = {{{page, 1, 1, 2, 2}}, {{page, 0, 1, 4, 2}}, {{page, 3, 0, 1, 3}}};
    for (const auto& [sprite] : cases) {
        const std::shared_ptr<const engine::Texture> cut = GameTools::TextureFromSprite(sprite);
        ASSERT_NE(cut, nullptr);
        EXPECT_NE(cut, page);
        EXPECT_EQ(cut->Width(), sprite.width);
        EXPECT_EQ(cut->Height(), sprite.height);
        // No two pixels of the page are alike, so a wrong offset or swapped axes would show. In
        // the first case pixel 1, 1 of the cut is pixel 2, 2 of the page, with red and green 20.
        for (int y = 0; y < sprite.height; ++y)
            for (int x = 0; x < sprite.width; ++x)
                EXPECT_EQ(cut->PixelAt(x, y), page->PixelAt(sprite.x + x, sprite.y + y)) << x << "," << y;
    }
}

TEST(GameToolsTextureTest, ASpriteOffItsPageOrWithoutOneGivesNothing) {
    engine::Engine engine;
    const testsupport::LogCapture capture(engine.GetLog());
    const std::shared_ptr<const engine::Texture> page = Page();
    // The first ends at column 5 of a page 4 wide, the second starts left of the page, and the
    // third has no width.
    for (const engine::Sprite& sprite : {engine::Sprite{page, 2, 0, 3, 1}, engine::Sprite{page, -1, 0, 1, 1},
                                         engine::Sprite{page, 0, 0, 0, 1}})
        EXPECT_EQ(GameTools::TextureFromSprite(sprite), nullptr);
    EXPECT_EQ(GameTools::TextureFromSprite({nullptr, 0, 0, 1, 1}), nullptr);
    ASSERT_EQ(capture.errors.size(), 4u);
    EXPECT_EQ(capture.errors[0], "the sprite lies outside its texture Page");
    EXPECT_EQ(capture.errors[3], "the sprite has no texture");
}

}  // namespace
