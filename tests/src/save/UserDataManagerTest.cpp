// The live save record: defaults on a first start, every change stored before it returns, and the rules of
// the song, skin and favourite lists.
#include "src/save/UserDataManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "src/save/LocalTimestamp.h"

namespace {

using lumatrek::UserData;
using lumatrek::UserDataManager;
using savetest::SaveFixture;

using UserDataManagerTest = SaveFixture;

// A first start has neither a save file nor a copy to read. Reading the record is enough to create
// both, since the test changes nothing before it looks at them.
TEST_F(UserDataManagerTest, FirstStartStoresTheDefaultRecordInTheFileAndTheCopy) {
    const UserData record = Manager().Record();
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({
        "lastSongId": 1090, "sceneId": 1, "playerId": 1, "gunId": 1, "playGameCount": 0, "vibrate": 1,
        "sound": 1, "music": 1, "endless": 1, "totalGold": 0, "sensitivity": 8.0, "playerList": [1],
        "sceneList": [], "gunList": [1], "songList": [], "newPlayer": 0, "levelCount": 0,
        "luckPanelState": 0, "signTimestamp": 0, "signDay": 0, "openSignTimestamp": 0, "collectList": [],
        "rateState": 0, "rateTimestamp": 0, "languageIndex": 0})");
    nlohmann::ordered_json stored = Deciphered(FileText());
    ASSERT_TRUE(stored.is_object());
    // The language depends on the machine that runs the test, so it is checked against the
    // system's and then set to 0 to match the expected text.
    EXPECT_EQ(stored["languageIndex"], lumatrek::SystemLanguageIndex());
    stored["languageIndex"] = 0;
    // The dumps are compared as text and ordered_json keeps its members in the order they were
    // parsed, so a member in the wrong place fails just as a wrong value does.
    EXPECT_EQ(stored.dump(), expected.dump()) << "every default, members in declaration order";
    EXPECT_EQ(CopyText(), FileText());
    EXPECT_EQ(engine::ToJson(record), Deciphered(FileText()));
    EXPECT_NE(lumatrek::GameTools::Decrypt(FileText())->find("\n    \"lastSongId\": 1090,\n"),
              std::string::npos)
        << "pretty-printed, one member a line";
    EXPECT_TRUE(capture.errors.empty());
}

// The changes run in order on one record, and the file and the copy are read right after each
// call. No tick or flush comes in between, so a delayed write fails.
TEST_F(UserDataManagerTest, EveryChangeIsStoredBeforeItReturns) {
    struct Change {
        const char* name;
        std::function<void(UserDataManager&)> apply;
        const char* member;
        nlohmann::ordered_json value;
    };
    // The order of the rows matters. AddPlayer expects 4 behind the default 1, and RemoveCollect
    // expects an empty list because UpdateCollectList put 1087 there before it.
    const std::vector<Change> changes = {
        {"UpdateGold", [](UserDataManager& m) { m.UpdateGold(120); }, "totalGold", 120},
        {"UpdatePlayGameCount", [](UserDataManager& m) { m.UpdatePlayGameCount(); }, "playGameCount", 1},
        {"UpdateLevelCount", [](UserDataManager& m) { m.UpdateLevelCount(); }, "levelCount", 1},
        {"UpdateLuckPanelState", [](UserDataManager& m) { m.UpdateLuckPanelState(3); }, "luckPanelState", 3},
        {"UpdateNewPlayer", [](UserDataManager& m) { m.UpdateNewPlayer(1); }, "newPlayer", 1},
        {"UpdateLastSongID", [](UserDataManager& m) { m.UpdateLastSongID(1085); }, "lastSongId", 1085},
        {"UpdatePlayerID", [](UserDataManager& m) { m.UpdatePlayerID(4); }, "playerId", 4},
        {"AddPlayer", [](UserDataManager& m) { m.AddPlayer(4); }, "playerList", {1, 4}},
        {"AddSong", [](UserDataManager& m) { m.AddSong(1083, 2, 640); }, "songList",
         nlohmann::ordered_json::parse(R"([{"songId": 1083, "starCount": 2, "score": 640}])")},
        {"UpdateCollectList", [](UserDataManager& m) { m.UpdateCollectList(1087); }, "collectList", {1087}},
        {"UpdateSound", [](UserDataManager& m) { m.UpdateSound(0); }, "sound", 0},
        {"UpdateVibrate", [](UserDataManager& m) { m.UpdateVibrate(0); }, "vibrate", 0},
        {"UpdateMusic", [](UserDataManager& m) { m.UpdateMusic(0); }, "music", 0},
        {"UpdateSensitivity", [](UserDataManager& m) { m.UpdateSensitivity(5.5f); }, "sensitivity", 5.5},
        {"UpdateRateState", [](UserDataManager& m) { m.UpdateRateState(1); }, "rateState", 1},
        {"UpdateSignTimestamp", [](UserDataManager& m) { m.UpdateSignTimestamp(); }, "signDay", 1},
        {"RemoveCollect", [](UserDataManager& m) { m.RemoveCollect(1087); }, "collectList",
         nlohmann::ordered_json::array()},
    };
    for (const Change& change : changes) {
        change.apply(UserDataManager::Instance());
        const nlohmann::ordered_json file = Deciphered(FileText());
        EXPECT_EQ(file[change.member], change.value) << change.name;
        // The whole stored record must equal the live one, so a write that loses the change of an
        // earlier row fails here too.
        EXPECT_EQ(file, RecordJson()) << change.name;
        EXPECT_EQ(CopyText(), FileText()) << change.name;
    }
    const nlohmann::ordered_json before = RecordJson();
    // Dispose drops the record in memory, so the comparison below sees what was really stored.
    UserDataManager::Instance().Dispose();
    EXPECT_EQ(RecordJson(), before) << "a fresh read gives back every change";
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(UserDataManagerTest, SpendingBeyondTheBalanceGoesNegativeAndTellsTheListenersFirst) {
    UserDataManager& manager = Manager();
    manager.UpdateGold(40);
    std::vector<int32_t> heard;
    // The listener takes the balance from the manager and not from the message, so hearing -60 (40
    // - 100) shows that the new balance is in place before the message goes out.
    lumatrek::MessageManager::AddListener<>(
        "OnHandleGoldMessage", [&] { heard.push_back(UserDataManager::Instance().TotalGold()); });
    manager.UpdateGold(-100);
    EXPECT_EQ(manager.TotalGold(), -60);
    EXPECT_EQ(heard, (std::vector<int32_t>{-60}));
    EXPECT_EQ(Deciphered(FileText())["totalGold"], -60);
}

TEST_F(UserDataManagerTest, TheBalanceStopsAtTheEndsOfItsStoredRangeInsteadOfWrapping) {
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    constexpr int32_t least = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t start;
        int32_t change;
        int32_t balance;
        bool warned;
    };
    // Most plus least is -1 and fits, so it passes without a warning, as does a sum that lands
    // exactly on an end, such as most - 1 plus 1. A sum beyond an end is cut and logged: most - 5
    // plus 10 stays at most.
    const Case cases[] = {
        {most, 1, most, true},    {most - 5, 10, most, true}, {most, most, most, true},
        {least, -1, least, true}, {-10, least, least, true},  {least, least, least, true},
        {most, least, -1, false}, {most - 1, 1, most, false}, {least + 1, -1, least, false},
    };
    for (const Case& c : cases) {
        // Each case has to begin with a balance of zero. Reset only forgets the record in memory,
        // so the file and the copy are replaced as well, or the balance of the last case would be
        // read back.
        Reset();
        std::filesystem::remove(SaveFile());
        PutCopy("");
        UserDataManager& manager = Manager();
        // From zero this brings the balance to exactly the start value; the log is cleared after
        // it so that only the tested change can count as warned.
        manager.UpdateGold(c.start);
        capture.Clear();
        manager.UpdateGold(c.change);
        const std::string label = std::to_string(c.start) + " + " + std::to_string(c.change);
        EXPECT_EQ(manager.TotalGold(), c.balance) << label;
        EXPECT_EQ(Deciphered(FileText())["totalGold"], c.balance) << label;
        const bool warned =
            capture.lines.size() == 1 && capture.lines[0].starts_with("the gold balance stops at");
        EXPECT_EQ(warned, c.warned) << label << ": " << ::testing::PrintToString(capture.lines);
    }
}

TEST_F(UserDataManagerTest, SongsKeepTheirBestStarsAndScoreInOneEntry) {
    UserDataManager& manager = Manager();
    manager.AddSong(1084, 2, 500);
    // This result has fewer stars but a higher score. Each value keeps its own maximum, so the
    // entry ends with the 2 stars of the first call and the 900 points of the second.
    manager.AddSong(1084, 1, 900);
    manager.AddSong(1086, 0, 0);
    const auto& songs = manager.Record().songList;
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_EQ(songs[0].songId, 1084);
    EXPECT_EQ(songs[0].starCount, 2);
    EXPECT_EQ(songs[0].score, 900);
    EXPECT_TRUE(manager.IsExistSong(1086));
    // A song with no stars and no score still has an entry; a song that was never added gives
    // null.
    EXPECT_EQ(manager.GetSongData(1086)->starCount, 0);
    EXPECT_EQ(manager.GetSongData(1099), nullptr);
    EXPECT_FALSE(manager.IsExistSong(1099));

    const lumatrek::SongData clamped(1088, -2, -50);
    EXPECT_EQ(clamped.starCount, 0);
    EXPECT_EQ(clamped.score, 0);
}

TEST_F(UserDataManagerTest, ListsHoldNoDuplicatesAndUnchangedListsAreStillStored) {
    UserDataManager& manager = Manager();
    // The file is removed after the record has been read, so finding it again proves that
    // AddPlayer wrote it although 1 was already in the list.
    std::filesystem::remove(SaveFile());
    manager.AddPlayer(1);
    EXPECT_EQ(manager.Record().playerList, (std::vector<int32_t>{1}));
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "an owned skin still writes the record";

    manager.UpdateCollectList(1082);
    manager.UpdateCollectList(1082);
    manager.RemoveCollect(1091);
    EXPECT_EQ(manager.CollectList(), (std::vector<int32_t>{1082}));
    EXPECT_TRUE(manager.HasCollect(1082));
    manager.CollectList().push_back(1083);
    EXPECT_TRUE(manager.HasCollect(1083)) << "the collect list is the live one";
}

TEST_F(UserDataManagerTest, ASignInClaimCountsOnceAndClosesTodaysClaim) {
    UserDataManager& manager = Manager();
    // A default record has a signTimestamp of 0, which counts as a new day, so the claim is open.
    // UpdateSignTimestamp then raises signDay from 0 to 1 and stamps today, which closes it.
    EXPECT_TRUE(manager.SignDayState()) << "never signed in";
    manager.UpdateSignTimestamp();
    EXPECT_EQ(manager.SignDay(), 1);
    EXPECT_FALSE(manager.SignDayState());
    EXPECT_EQ(lumatrek::LocalDateOf(manager.Record().signTimestamp).day, lumatrek::Today().day);
}

TEST_F(UserDataManagerTest, AFailedFileWriteIsLoggedAndTheChangeStaysInMemoryAndTheCopy) {
    std::filesystem::create_directories(data.Path() / "persistent");
    // A regular file in the place of the json folder makes storing the save file fail, while the
    // database beside it can still be written.
    std::ofstream(JsonFolder()) << "a file where the folder should be";
    UserDataManager& manager = Manager();
    // The first read stores the default record too and fails in the same way, so its lines are
    // dropped to leave only the error of UpdateGold.
    capture.Clear();
    manager.UpdateGold(30);
    EXPECT_EQ(manager.TotalGold(), 30);
    ASSERT_EQ(capture.errors.size(), 1u) << ::testing::PrintToString(capture.errors);
    EXPECT_NE(capture.errors[0].find(JsonFolder().string()), std::string::npos) << capture.errors[0];
    EXPECT_EQ(Deciphered(CopyText())["totalGold"], 30);
}

}  // namespace
