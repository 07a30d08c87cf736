/*
 * Loads sprites and textures through Textures from an atlas written to a scratch folder. The
 * fixture writes one picture and two JSON descriptions of it, one correct and one with a wrong
 * width. The tests then check that sprites of one atlas point at the same texture, and that
 * failures name the atlas, sprite or file concerned.
 */
#include "engine/render/Textures.h"

#include <gtest/gtest.h>

#include "engine/render/PngFile.h"
#include "engine/resources/Resources.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace {

class TexturesTest : public ::testing::Test {
protected:
    TexturesTest() {
        resources.SetRoot(folder.Path());
        // Four columns of 2 x 2 pixels: red, green, blue, white.
        engine::PixelImage page{8, 2, {}};
        const glm::u8vec4 colors[] = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        // Rows form the outer loop because pixels are stored row by row; x / 2 makes each colour
        // two pixels wide, so x of 2 and 3 is green.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x) {
                const glm::u8vec4 c = colors[x / 2];
                page.rgba.insert(page.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        // WritePng fails when the folder is missing, so it has to exist first.
        std::filesystem::create_directories(folder.Path() / "Atlas");
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // hence an expectation here.
        EXPECT_TRUE(engine::WritePng(folder.Path() / "Atlas/Icons.png", page));
        testsupport::WriteFile(folder.Path() / "Atlas/Icons.json", R"({"texture": "Atlas/Icons.png",
            "width": 8, "height": 2, "sprites": {"Green": [2, 0, 2, 2], "Page": [0, 0, 8, 2]}})");
        // Gives a width of 16 for a picture that is 8 wide, which must make the load fail even
        // though the sprite's rectangle fits the real picture.
        testsupport::WriteFile(folder.Path() / "Atlas/Wrong.json", R"({"texture": "Atlas/Icons.png",
            "width": 16, "height": 2, "sprites": {"Green": [2, 0, 2, 2]}})");
    }
    // The order of these members matters: textures is built from resources, and the folder is
    // destroyed last, after both objects that work with its files.
    testsupport::ScratchFolder folder;
    engine::Resources resources;
    engine::Textures textures{resources};
};

TEST_F(TexturesTest, SpritesOfOneAtlasShareItsPageReadOnce) {
    const engine::Result<engine::Sprite> green = textures.LoadSprite("Icons", "Green");
    ASSERT_TRUE(green) << green.Error();
    EXPECT_EQ(green.Value().x, 2);
    EXPECT_EQ(green.Value().width, 2);
    // A sprite's x is counted in pixels of the whole page, so 2 is the first green column.
    EXPECT_EQ(green.Value().texture->PixelAt(green.Value().x, 0), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    const engine::Result<engine::Sprite> page = textures.LoadSprite("Icons", "Page");
    ASSERT_TRUE(page) << page.Error();
    // Compares the pointers, so a second copy of the page with equal pixels would fail.
    EXPECT_EQ(page.Value().texture, green.Value().texture);
    // Halfway between the green and the blue column's pixel centres.
    EXPECT_EQ(page.Value().texture->Sample({0.5f, 0.5f}), glm::vec4(0.0f, 0.5f, 0.5f, 1.0f));
}

TEST_F(TexturesTest, MissingPiecesAreNamed) {
    const struct {
        const char* atlas;
        const char* sprite;
        const char* error;
    } cases[] = {
        {"Icons", "Moon", "the atlas Icons has no sprite Moon"},
        {"Wrong", "Green", "the texture of the atlas Wrong is not the size it gives"},
    };
    for (const auto& [atlas, sprite, error] : cases) {
        const engine::Result<engine::Sprite> loaded = textures.LoadSprite(atlas, sprite);
        ASSERT_FALSE(loaded) << atlas;
        EXPECT_EQ(loaded.Error(), error);
    }
    const auto missing = textures.Load("Atlas/None.png");
    ASSERT_FALSE(missing);
    // Only the beginning is compared; what follows the colon is left open.
    EXPECT_EQ(missing.Error().rfind("the texture Atlas/None.png cannot be read: ", 0), 0u) << missing.Error();
}

}  // namespace
