#include "src/config/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "TableFixture.h"
#include "engine/storage/AtomicFile.h"
#include "src/config/TextIds.h"

namespace {

using lumatrek::ConfigData;
using lumatrek::SongConfigure;

SongConfigure Song(int32_t id, int32_t lockType, int32_t sceneId = 1) {
    SongConfigure song;
    song.id = id;
    song.songName = "song" + std::to_string(id);
    song.level = "Easy";
    song.lockType = lockType;
    song.inLocal = id % 2;
    song.sceneId = sceneId;
    song.speed = 12;
    return song;
}

lumatrek::PlayerConfigure Skin(int32_t id, int32_t lockType, int32_t gold) {
    return {
        {}, id, "skin", "icon", lockType, gold, "Players/Skin" + std::to_string(id), {0.0f, 180.0f, 0.0f}};
}

class ConfigDataTest : public configtest::TableFixture {
protected:
    // Songs A free, B gold, C free, D advert, E gold (owned by the save), F drawing its scene.
    void Load(const std::string& saveJson = "{}") {
        WriteTable(std::vector<SongConfigure>{Song(1001, 0), Song(1002, 1), Song(1003, 0), Song(1004, 2),
                                              Song(1005, 1, 3), Song(1006, 0, -1)});
        WriteTable(std::vector<lumatrek::PlayerConfigure>{Skin(1, 0, 0), Skin(2, 2, 2), Skin(3, 2, 3)});
        WriteTable(std::vector<lumatrek::SceneConfigure>{
            {{}, 1, "Scenes/A", 1}, {{}, 2, "Scenes/B", 2}, {{}, 3, "Scenes/C", 1}, {{}, 4, "Scenes/D", 2}});
        WriteTable(std::vector<lumatrek::SceneColorConfigure>{{{}, 1, {"#FF0000", "#00FF0080", "nonsense"}}});
        WriteTable(std::vector<lumatrek::LanguageConfigure>{
            {{}, 7, {"开始", "Start"}},
            {{}, 8, {"只有中文", ""}},
            {{}, 9, {"", "English only"}},
            {{}, lumatrek::TextId::Easy, {"简单", "Easy"}},
            {{}, lumatrek::TextId::Hard, {"困难", "Hard"}},
            {{}, lumatrek::TextId::SkinNames + 2, {"晨曦", "Dawn"}}});
        const std::filesystem::path save = data.Path() / "persistent" / "json" / "lumatrek.tavimo";
        ASSERT_TRUE(engine::CreateFolders(save.parent_path()).Ok());
        ASSERT_TRUE(engine::WriteFileAtomically(save, lumatrek::GameTools::Encrypt(saveJson)).Ok());
        ConfigData::Instance().RequestTables();
        PumpUntil([] { return ConfigData::Instance().AllTablesArrived(); });
        ASSERT_TRUE(ConfigData::Instance().AllTablesArrived());
    }
    const ConfigData& tables = ConfigData::Instance();
};

TEST_F(ConfigDataTest, TablesArriveAsMapsAndArraysInFileOrder) {
    Load();
    ASSERT_EQ(tables.SongDataArr().size(), 6u);
    EXPECT_EQ(tables.SongDataArr()[1].id, 1002);
    EXPECT_EQ(tables.GetSongName(1003), "song1003");
    EXPECT_EQ(tables.GetSongLV(1003), "Easy");
    EXPECT_EQ(tables.GetSongSpeed(1003), 12);
    EXPECT_TRUE(tables.InLocal(1003));
    EXPECT_FALSE(tables.InLocal(1002));
    EXPECT_EQ(tables.GetSongConfigByID(1004).lockType, 2);
    EXPECT_EQ(tables.GetPlayerTemplatePath(2), "Players/Skin2");
    EXPECT_EQ(tables.GetPlayerConfigureByID(3)->arr, (std::vector<float>{0.0f, 180.0f, 0.0f}));
    EXPECT_EQ(tables.GetPlayerConfigureByID(99), nullptr);
    EXPECT_EQ(tables.GetSceneTemplatePath(2), "Scenes/B");
    EXPECT_EQ(tables.GetSceneColorIndex(3), 1);
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(ConfigDataTest, NextSongWrapsToTheFirst) {
    Load();
    EXPECT_EQ(tables.GetNextSong(1002), 1003);
    EXPECT_EQ(tables.GetNextSong(1006), 1001);
    EXPECT_EQ(tables.GetNextSong(42), 1001);
}

TEST_F(ConfigDataTest, AdvertOrderPutsLockedUnownedSongsFirstInReverse) {
    Load(R"({"songList": [{"songId": 1005, "starCount": 1, "score": 10}]})");
    std::vector<int32_t> ids;
    for (const SongConfigure& song : tables.GetSongADArr()) ids.push_back(song.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1004, 1002, 1001, 1003, 1005, 1006}));
}

TEST_F(ConfigDataTest, SceneIdIsDrawnFromEveryScenePerCallOnlyForMinusOne) {
    Load();
    std::set<int32_t> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(tables.GetSongSceneId(1006));
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2, 3, 4}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tables.GetSongSceneId(1005), 3);
}

TEST_F(ConfigDataTest, AdvertPicksSkipOwnedItemsAndDearSkins) {
    Load(R"({"playerList": [1, 2]})");
    EXPECT_EQ(tables.GetADSong(), 1004);
    EXPECT_EQ(tables.GetADPlayer(), -1);
    Reset();
    Load(R"({"songList": [{"songId": 1004, "starCount": 3, "score": 9}]})");
    EXPECT_EQ(tables.GetADSong(), -1);
    EXPECT_EQ(tables.GetADPlayer(), 2);
}

TEST_F(ConfigDataTest, TextsFollowTheSaveLanguageAndFallBackToEnglish) {
    for (const auto& [index, text] :
         std::vector<std::pair<int, std::string>>{{0, "开始"}, {1, "Start"}, {5, "Start"}}) {
        Reset();
        Load(R"({"languageIndex": )" + std::to_string(index) + "}");
        EXPECT_EQ(tables.GetLanguage(7), text) << index;
    }
}

TEST_F(ConfigDataTest, ATextMissingInOneLanguageShowsTheOtherAndIsLoggedOnce) {
    for (const auto& [index, id, text] :
         std::vector<std::tuple<int, int32_t, std::string>>{{1, 8, "只有中文"}, {0, 9, "English only"}}) {
        Reset();
        Load(R"({"languageIndex": )" + std::to_string(index) + "}");
        EXPECT_EQ(tables.GetLanguage(id), text) << index;
        EXPECT_EQ(tables.FindLanguage(id), text) << index;
        const std::string said =
            "the language id has no text in language " + std::to_string(index) + ": " + std::to_string(id);
        EXPECT_EQ(std::ranges::count(capture.lines, said), 1) << index;
    }
}

TEST_F(ConfigDataTest, LevelWordsAndSkinNamesFollowTheLanguage) {
    struct Shown {
        int index;
        std::string easy, hard, named, unnamed;
    };
    for (const Shown& each :
         {Shown{0, "简单", "困难", "晨曦", "skin"}, Shown{1, "Easy", "Hard", "Dawn", "skin"}}) {
        Reset();
        Load(R"({"languageIndex": )" + std::to_string(each.index) + "}");
        EXPECT_EQ(tables.ShownLevel("easy"), each.easy) << each.index;
        EXPECT_EQ(tables.ShownLevel("HARD"), each.hard) << each.index;
        EXPECT_EQ(tables.ShownLevel("expert"), "expert")
            << "a level the table has no word for stands as it is";
        EXPECT_EQ(tables.ShownSkinName(*tables.GetPlayerConfigureByID(2)), each.named) << each.index;
        EXPECT_EQ(tables.ShownSkinName(*tables.GetPlayerConfigureByID(1)), each.unnamed)
            << "a skin without a row keeps its table name";
        EXPECT_TRUE(capture.errors.empty()) << each.index;
    }
}

TEST_F(ConfigDataTest, ColoursParseAndBadOnesAreTransparentBlack) {
    Load();
    EXPECT_EQ(tables.GetSceneColorByIndex(1, 0), glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(tables.GetSceneColorByIndex(1, 1).a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(tables.GetSceneColorByIndex(1, 2), glm::vec4(0.0f));
    EXPECT_EQ(tables.GetSceneColorByIndex(1, 3), glm::vec4(0.0f));
}

TEST_F(ConfigDataTest, UnknownIdsAnswerEmptyWithAnErrorLine) {
    Load();
    EXPECT_EQ(tables.GetSongName(5), "");
    // Never a blank label: an unknown text shows its id.
    EXPECT_EQ(tables.GetLanguage(5), "5");
    EXPECT_EQ(tables.GetLanguage(5), "5");
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{"the song id is not exist5", "the language id is not exist5"}));
}

TEST_F(ConfigDataTest, DamagedTableLeavesTheOthersLoaded) {
    WriteFile("scene", {1, 2, 3});
    WriteTable(std::vector<SongConfigure>{Song(1001, 0)});
    ConfigData::Instance().RequestTables();
    PumpFor(20);
    EXPECT_FALSE(tables.AllTablesArrived());
    EXPECT_EQ(tables.GetSongName(1001), "song1001");
    EXPECT_EQ(lumatrek::ConfigManager::Instance().Find<lumatrek::SceneConfigure>(), nullptr);
}

}  // namespace
