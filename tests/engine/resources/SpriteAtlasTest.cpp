/*
 * Checks how a sprite atlas description in JSON becomes sprites that can be looked up by name.
 * Pixel rectangles, counted from the top left of the picture, turn into texture coordinates
 * counted from the bottom, and optional nine-slice borders are attached to the sprites they name.
 * The first two tests read good descriptions and compare the numbers. The rest is a table of
 * damaged descriptions, run through one parameterized test that wants a refusal with a fitting
 * message.
 */
#include "engine/resources/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using engine::SpriteAtlas;

TEST(SpriteAtlasTest, SpritesTakeTheirRectangleAsFractionsOfTheTextureCountedFromItsBottom) {
    const auto atlas = SpriteAtlas::FromJson("Icons", nlohmann::json::parse(R"({
        "texture": "Atlas/Icons.png", "width": 64, "height": 32,
        "sprites": {"Star": [0, 0, 16, 8], "Heart": [48, 16, 16, 16]}})"));
    ASSERT_TRUE(atlas) << atlas.Error();
    EXPECT_EQ(atlas.Value()->TexturePath(), "Atlas/Icons.png");
    const std::optional<engine::SpriteRef> heart = atlas.Value()->Find("Heart");
    ASSERT_TRUE(heart.has_value());
    EXPECT_EQ(heart->atlas, "Icons");
    // The heart lies in the lower half of the picture: the bottom half of the texture coordinates.
    EXPECT_EQ(heart->uvMin, glm::vec2(0.75f, 0.0f));
    // The heart covers x 48 to 64 of 64, which gives 0.75 to 1, and y 16 to 32 of 32 from the top,
    // which flips to 1 - 32/32 = 0 and 1 - 16/32 = 0.5.
    EXPECT_EQ(heart->uvMax, glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(heart->size, glm::vec2(16.0f, 16.0f));
    const std::optional<engine::SpriteRef> star = atlas.Value()->Find("Star");
    ASSERT_TRUE(star.has_value());
    // The star touches the top edge, so its upper coordinate is 1 and its lower one is 1 - 8/32 =
    // 0.75. Its right edge is 16/64 = 0.25.
    EXPECT_EQ(star->uvMin, glm::vec2(0.0f, 0.75f));
    EXPECT_EQ(star->uvMax, glm::vec2(0.25f, 1.0f));
    EXPECT_FALSE(star->HasBorder());
    EXPECT_FALSE(atlas.Value()->Find("Moon").has_value());
}

TEST(SpriteAtlasTest, NineSliceBordersReachTheirSpritesOnly) {
    const auto atlas = SpriteAtlas::FromJson("Common", nlohmann::json::parse(R"({
        "texture": "Atlas/Common.png", "width": 128, "height": 64,
        "sprites": {"Panel": [0, 0, 64, 64], "Icon": [64, 0, 64, 64]},
        "borders": {"Panel": [10, 20, 12, 8]}})"));
    ASSERT_TRUE(atlas) << atlas.Error();
    const std::optional<engine::SpriteRef> panel = atlas.Value()->Find("Panel");
    ASSERT_TRUE(panel.has_value());
    // The four numbers keep the order of the JSON: left, bottom, right, top, in pixels and not as
    // fractions of the texture.
    EXPECT_EQ(panel->border, glm::vec4(10.0f, 20.0f, 12.0f, 8.0f));
    EXPECT_TRUE(panel->HasBorder());
    // Only sprites with an entry under borders are counted, so Icon adds nothing here although it
    // is in the atlas.
    EXPECT_EQ(atlas.Value()->Borders().size(), 1u);
    EXPECT_FALSE(atlas.Value()->Find("Icon")->HasBorder());
}

struct BadAtlas {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    const char* json;
    // A part of the expected message, not the whole of it, so the wording around it may change.
    const char* error;
};

class BadAtlasTest : public ::testing::TestWithParam<BadAtlas> {};

TEST_P(BadAtlasTest, IsRefusedWithTheReason) {
    const auto atlas = SpriteAtlas::FromJson("Icons", nlohmann::json::parse(GetParam().json));
    // Stops here if the atlas was accepted, since the next line reads an error that only a refusal
    // has.
    ASSERT_FALSE(atlas);
    EXPECT_NE(atlas.Error().find(GetParam().error), std::string::npos) << atlas.Error();
}

// Apart from the first, each case breaks one rule in an otherwise small, plain description.
// PastTheEdge starts at 5 and is 4 wide, so it ends at 9 in a texture of 8.
// BordersWiderThanTheSprite has a left of 5 and a right of 4, together 9 across a sprite of 8,
// though each alone would fit. A rectangle or border with too few numbers gets the same message as
// one with a negative number.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, BadAtlasTest,
    ::testing::Values(
        BadAtlas{"NotAnObject", "[1, 2]", "is not a JSON object"},
        BadAtlas{"NoTexture", R"({"width": 8, "height": 8, "sprites": {}})", "names no texture"},
        BadAtlas{"ZeroWidth", R"({"texture": "a.png", "width": 0, "height": 8, "sprites": {}})",
                 "needs a width and a height"},
        BadAtlas{"FractionalHeight", R"({"texture": "a.png", "width": 8, "height": 8.5, "sprites": {}})",
                 "needs a width and a height"},
        BadAtlas{"NoSprites", R"({"texture": "a.png", "width": 8, "height": 8})", "lists no sprites"},
        BadAtlas{"ThreeNumbers",
                 R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [0, 0, 4]}})",
                 "sprite A is not [x, y, w, h]"},
        BadAtlas{"Negative",
                 R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [-1, 0, 4, 4]}})",
                 "sprite A is not [x, y, w, h]"},
        BadAtlas{"PastTheEdge",
                 R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [5, 0, 4, 4]}})",
                 "sprite A lies outside the texture"},
        BadAtlas{"Empty", R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [0, 0, 0, 4]}})",
                 "sprite A is empty"},
        BadAtlas{
            "BordersNotAnObject",
            R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [0, 0, 8, 8]}, "borders": [1]})",
            "borders that are not an object"},
        BadAtlas{"BorderOfNoSprite",
                 R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [0, 0, 8, 8]},
                     "borders": {"B": [1, 1, 1, 1]}})",
                 "borders for B, which it does not list"},
        BadAtlas{"BorderOfThree",
                 R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [0, 0, 8, 8]},
                     "borders": {"A": [1, 1, 1]}})",
                 "borders of A are not [left, bottom, right, top]"},
        BadAtlas{"NegativeBorder",
                 R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [0, 0, 8, 8]},
                     "borders": {"A": [1, -1, 1, 1]}})",
                 "borders of A are not [left, bottom, right, top]"},
        BadAtlas{"BordersWiderThanTheSprite",
                 R"({"texture": "a.png", "width": 8, "height": 8, "sprites": {"A": [0, 0, 8, 8]},
                     "borders": {"A": [5, 1, 4, 1]}})",
                 "borders of A are wider than the sprite"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
