/*
 * Loads sprites from small JSON atlases written to the test's resource folder and checks what the
 * manager keeps between calls. Deleting or adding an atlas file after the first request shows
 * whether the answer came from memory or from disk.
 */
#include "src/gameplay/AtlasManager.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"

namespace {

using lumatrek::AtlasManager;

class AtlasManagerTest : public gameplaytest::ServicesFixture {
protected:
    void WriteAtlas(const std::string& name) {
        Resource("Atlas/" + name, R"({"texture": "Atlas/)" + name +
                                      R"(.png", "width": 200, "height": 100,
                                          "sprites": {"Gold": [50, 25, 100, 50]}})");
    }
    AtlasManager& atlases = AtlasManager::Instance();
};

TEST_F(AtlasManagerTest, ASpriteComesFromItsAtlasReadOnce) {
    WriteAtlas("Common");
    const std::optional<engine::SpriteRef> gold = atlases.LoadSprite("Common", "Gold");
    ASSERT_TRUE(gold.has_value());
    EXPECT_EQ(gold->atlas, "Common");
    EXPECT_EQ(gold->name, "Gold");
    // The rectangle is x, y, width, height in pixels: 50/200 and 25/100 give 0.25, and
    // (50+100)/200 and (25+50)/100 give 0.75.
    EXPECT_EQ(gold->uvMin, glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(gold->uvMax, glm::vec2(0.75f, 0.75f));
    // With the file gone, the next lookups can succeed only from what was read before.
    std::filesystem::remove(resources.Path() / "Atlas" / "Common.json");
    EXPECT_TRUE(atlases.LoadSprite("Common", "Gold").has_value());
    EXPECT_FALSE(atlases.LoadSprite("Common", "Silver").has_value());
    EXPECT_EQ(capture.errors, std::vector<std::string>{"the sprite is not in the atlasCommon/Silver"});
}

TEST_F(AtlasManagerTest, AMissingAtlasIsRememberedAsEmptyAndNotLookedForAgain) {
    EXPECT_FALSE(atlases.LoadSprite("Later", "Gold").has_value());
    EXPECT_TRUE(atlases.Holds("Later"));
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_EQ(capture.errors[0].rfind("the atlas cannot be loadedLater", 0), 0u);
    WriteAtlas("Later");
    EXPECT_FALSE(atlases.LoadSprite("Later", "Gold").has_value());
    EXPECT_EQ(capture.errors.size(), 1u);
    // Disposing forgets the remembered empty atlas, so the file written meanwhile is found at
    // last.
    atlases.Dispose();
    EXPECT_TRUE(atlases.LoadSprite("Later", "Gold").has_value());
}

}  // namespace
