/*
 * Writes song configuration assets into the fixture's resource folder and checks how the lookup
 * object loads them and answers by song id. A case writes the JSON file first and then calls
 * Instance(), which loads it and hands out the same object afterwards. A failed load gives null
 * and is tried again on the next call, as the missing-then-damaged case relies on.
 */
#include "src/config/SongConfigScriptObject.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/reflect/JsonFields.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::SongConfig;
using lumatrek::SongConfigScriptObject;

class SongConfigScriptObjectTest : public testsupport::GameFixture {
protected:
    // The resource root has to point here before Instance() looks for the asset, and the folder
    // has to exist because opening an ofstream does not create folders.
    SongConfigScriptObjectTest() {
        engine.GetResources().SetRoot(data.Path() / "Resources");
        std::filesystem::create_directories(data.Path() / "Resources" / "Configs");
    }

    void WriteAsset(const std::string& text) const {
        std::ofstream(data.Path() / "Resources" / "Configs" / "SongConfig.json") << text;
    }
};

TEST_F(SongConfigScriptObjectTest, LoadsTheStoredLevelsAndLooksThemUpBySongId) {
    SongConfigScriptObject authored;
    authored.InitSongConfigArr(2);
    // The index picks the slot and the id is stored in it, so the later lookup of 1090 goes by id,
    // not by position.
    authored.AddSongConfig(0, 1090, {{1, 0.5f, 11, 0.0f, 0.3f, 0}, {2, 1.25f, 21, -0.6f, 1.0f, -1}});
    authored.AddSongConfig(1, 1081, {{1, 0.25f, 11, 0.0f, 0.5f, 0}});
    WriteAsset(engine::ToJson(authored).dump());

    SongConfigScriptObject* asset = SongConfigScriptObject::Instance();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(SongConfigScriptObject::Instance(), asset);
    const std::vector<SongConfig>* level = asset->GetSongConfigArr(1090);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level,
              (std::vector<SongConfig>{{1, 0.5f, 11, 0.0f, 0.3f, 0}, {2, 1.25f, 21, -0.6f, 1.0f, -1}}));
    ASSERT_NE(asset->GetSongConfigArr(1081), nullptr);
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(SongConfigScriptObjectTest, ASongWithoutLevelIsLoggedWithItsId) {
    // The asset is valid and holds 1081, so the null for 1099 comes from the unknown id and not
    // from a failed load.
    WriteAsset(R"({"songConfigArr": [{"SongID": 1081, "ConfigArr": []}]})");
    ASSERT_NE(SongConfigScriptObject::Instance(), nullptr);
    EXPECT_EQ(SongConfigScriptObject::Instance()->GetSongConfigArr(1099), nullptr);
    EXPECT_EQ(capture.errors, (std::vector<std::string>{"the songid is not in dic1099"}));
}

TEST_F(SongConfigScriptObjectTest, AMissingOrDamagedAssetGivesNoInstance) {
    EXPECT_EQ(SongConfigScriptObject::Instance(), nullptr);
    EXPECT_FALSE(capture.errors.empty());
    // The id is text instead of a number, and the error has to give the path down to that field.
    WriteAsset(R"({"songConfigArr": [{"SongID": "1081"}]})");
    capture.Clear();
    EXPECT_EQ(SongConfigScriptObject::Instance(), nullptr);
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_NE(capture.errors[0].find("songConfigArr[0].SongID"), std::string::npos) << capture.errors[0];
}

TEST_F(SongConfigScriptObjectTest, AddSongConfigOutsideTheArrayChangesNothing) {
    SongConfigScriptObject authored;
    authored.InitSongConfigArr(1);
    // With one slot the only valid index is 0, so index 1 lies just past the end.
    authored.AddSongConfig(1, 1081, {{1, 0.25f, 11, 0.0f, 0.5f, 0}});
    EXPECT_EQ(authored.songConfigArr, (std::vector<lumatrek::SongConfigArr>{{}}));
    EXPECT_EQ(capture.errors.size(), 1u);
}

}  // namespace
