#include "engine/resources/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using engine::SpriteAtlas;

TEST(SpriteAtlasTest, SpritesTakeTheirRectangleAsFractionsOfTheTexture) {
    const auto atlas = SpriteAtlas::FromJson("Icons", nlohmann::json::parse(R"({
        "texture": "Atlas/Icons.png", "width": 64, "height": 32,
        "sprites": {"Star": [0, 0, 16, 16], "Heart": [48, 16, 16, 16]}})"));
    ASSERT_TRUE(atlas) << atlas.Error();
    EXPECT_EQ(atlas.Value()->TexturePath(), "Atlas/Icons.png");
    const std::optional<engine::SpriteRef> heart = atlas.Value()->Find("Heart");
    ASSERT_TRUE(heart.has_value());
    EXPECT_EQ(heart->atlas, "Icons");
    EXPECT_EQ(heart->uvMin, glm::vec2(0.75f, 0.5f));
    EXPECT_EQ(heart->uvMax, glm::vec2(1.0f, 1.0f));
    EXPECT_FALSE(atlas.Value()->Find("Moon").has_value());
}

struct BadAtlas {
    const char* name;
    const char* json;
    const char* error;
};

class BadAtlasTest : public ::testing::TestWithParam<BadAtlas> {};

TEST_P(BadAtlasTest, IsRefusedWithTheReason) {
    const auto atlas = SpriteAtlas::FromJson("Icons", nlohmann::json::parse(GetParam().json));
    ASSERT_FALSE(atlas);
    EXPECT_NE(atlas.Error().find(GetParam().error), std::string::npos) << atlas.Error();
}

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
                 "sprite A is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
