// The song list in the built game, through the driver and real taps: unlocking with gold and by advert,
// favourites kept across a restart, a preview that plays and stops, a fling, and a row that starts a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::ExpectFinished;
using testsupport::GameRun;
using testsupport::RunGame;

constexpr const char* List = "Game/UIRoot/FirstLayer/SongPanel/";

// A new player's start-up runs into a first song; then the song list is opened over it, as coming back
// from a result screen does.
const std::string OpenList =
    "until tablesReady=true 10\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true 60\n"
    "songlist open\nstep 10\n";

std::string ClickInList(const std::string& path) {
    return "click " + std::string(List) + path + "\n";
}

// The answer of the last "songlist" before answer `before` (all answers when it is -1).
const nlohmann::json& LastList(const GameRun& run, int before = -1) {
    const int end = before < 0 ? static_cast<int>(run.answers.size()) : before;
    for (int i = end - 1; i >= 0; --i)
        if (run.answers[static_cast<size_t>(i)].contains("songlist"))
            return run.answers[static_cast<size_t>(i)]["songlist"];
    static const nlohmann::json none;
    return none;
}

std::vector<int> RowIds(const nlohmann::json& list) {
    std::vector<int> ids;
    for (const nlohmann::json& row : list["rows"]) ids.push_back(row["id"].get<int>());
    return ids;
}

bool Owns(const nlohmann::json& save, int id) {
    return std::ranges::any_of(save["songList"],
                               [id](const nlohmann::json& entry) { return entry["songId"] == id; });
}

TEST(SongListTest, AGoldSongUnlocksWithExactlyItsPriceAndNotWithOneGoldLess) {
    // 1087 costs 160 and is the third song of the normal tab.
    const GameRun run =
        RunGame(OpenList + ClickInList("TabBar/NormalBtn") + "songlist\ngold 159\n" +
                ClickInList("SongList/NormalContent/2/GoldBtn") + "step 30\nstate\n" +
                "press 540 100\nrelease\nstep 30\ngold 1\n" +
                ClickInList("SongList/NormalContent/2/GoldBtn") + "until PlayingID=1087 30\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    EXPECT_EQ(RowIds(LastList(run))[2], 1087);
    // A tap on the dim around the dialog closes it.
    const nlohmann::json& short_ = run.answers[run.answers.size() - 8];
    EXPECT_EQ(short_["panels"]["LackPanel"], true);
    EXPECT_EQ(short_["save"]["totalGold"], 159);
    EXPECT_FALSE(Owns(short_["save"], 1087));
    const nlohmann::json& paid = run.answers.back();
    EXPECT_EQ(paid["save"]["totalGold"], 0);
    EXPECT_TRUE(Owns(paid["save"], 1087));
    EXPECT_EQ(paid["GameState"], "GameReady");
}

TEST(SongListTest, AnAdvertSongUnlocksOnlyWhenTheAdvertIsWatchedToTheEnd) {
    // 1084 is unlocked by an advert and is the fourth song of the table.
    const GameRun run =
        RunGame(OpenList + "ads outcome=closeEarly closeEarlySeconds=0.5 videoSeconds=1\n" +
                ClickInList("SongList/Content/3/ADBtn") + "wait 3\nstate\nsonglist\nads outcome=reward\n" +
                ClickInList("SongList/Content/3/ADBtn") +
                "until PlayingID=1084 30\nuntil panels.SongPanel=false 60\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    // The advert was shown (no "not ready" tip) and closed before its end.
    EXPECT_EQ(run.answers[run.answers.size() - 7]["tip"], "");
    const nlohmann::json& early = LastList(run);
    EXPECT_EQ(early["rows"][3]["id"], 1084);
    EXPECT_EQ(early["rows"][3]["unlocked"], false);
    const nlohmann::json& watched = run.answers.back();
    EXPECT_TRUE(Owns(watched["save"], 1084));
    EXPECT_EQ(watched["panels"]["GamePanel"], true);
}

TEST(SongListTest, FavouritesAreListedInTheirTabAndSurviveARestart) {
    const testsupport::ScratchFolder data;
    const std::string folder = "--data " + data.Path().string();
    const GameRun first = RunGame(OpenList + ClickInList("SongList/Content/1/CollectBtn") +
                                      ClickInList("SongList/Content/0/CollectBtn") +
                                      ClickInList("TabBar/CollectBtn") + "songlist\n",
                                  folder);
    ASSERT_EQ(first.exitCode, 0) << first.answers.back().dump();
    EXPECT_EQ(RowIds(LastList(first)), (std::vector<int>{1082, 1081}));
    EXPECT_EQ(LastList(first)["tab"], 2);

    const GameRun again = RunGame(OpenList + ClickInList("TabBar/CollectBtn") + "songlist\nsave\n", folder);
    ASSERT_EQ(again.exitCode, 0) << again.answers.back().dump();
    EXPECT_EQ(RowIds(LastList(again)), (std::vector<int>{1082, 1081}));
    EXPECT_EQ(again.answers.back()["save"]["collectList"], (nlohmann::json{1082, 1081}));
}

TEST(SongListTest, APreviewPlaysUntilItsRowStopsIt) {
    const GameRun run = RunGame(OpenList + "songlist\n" + ClickInList("SongList/Content/0/Icon/AudioBtn") +
                                "step 90\nsonglist\n" + ClickInList("SongList/Content/0/Icon/PauseBtn") +
                                "step 5\nsonglist\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& before = LastList(run, static_cast<int>(run.answers.size()) - 4);
    EXPECT_EQ(before["previewPlaying"], false);
    const nlohmann::json& playing = LastList(run, static_cast<int>(run.answers.size()) - 2);
    EXPECT_EQ(playing["AudioMusicID"], 1081);
    EXPECT_EQ(playing["previewPlaying"], true);
    const nlohmann::json& stopped = LastList(run);
    EXPECT_EQ(stopped["AudioMusicID"], -1);
    EXPECT_EQ(stopped["previewPlaying"], false);
}

TEST(SongListTest, AFlingGlidesOnAndTheRecycledRowsReachTheLastSong) {
    const GameRun run = RunGame(OpenList + "drag 540 1400 540 1000 0.1\nsonglist\nstep 120\nsonglist\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const std::vector<int> released = RowIds(LastList(run, static_cast<int>(run.answers.size()) - 1));
    const std::vector<int> glided = RowIds(LastList(run));
    ASSERT_EQ(released.size(), 10u);
    ASSERT_EQ(glided.size(), 10u);
    // The finger let go after a few rows; the list went on by itself, as far as the twelfth song.
    EXPECT_LT(released.back(), 1092);
    EXPECT_EQ(glided.front(), 1083);
    EXPECT_EQ(glided.back(), 1092);
}

TEST(SongListTest, TappingAnOpenRowStartsItsRun) {
    const GameRun run = RunGame(OpenList + ClickInList("SongList/Content/0/PlayBtn") +
                                "until PlayingID=1081 30\nuntil panels.SongPanel=false 60\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& ready = run.answers.back();
    EXPECT_EQ(ready["GameState"], "GameReady");
    EXPECT_EQ(ready["panels"]["GamePanel"], true);
    EXPECT_EQ(ready["panels"]["CommonPanel"], false);
}

TEST(SongListTest, GoldGivenBeforeAnyPanelShowsTheBalanceIsStoredWithoutABusError) {
    const GameRun run = RunGame("gold 5\nlog\nsave\n");
    ExpectFinished(run);
    EXPECT_EQ(run.answers[0]["gold"], 5);
    for (const nlohmann::json& line : run.answers[1]["lines"])
        EXPECT_EQ(line["text"].get<std::string>().find("OnHandleGoldMessage"), std::string::npos) << line;
    EXPECT_EQ(run.answers[2]["save"]["totalGold"], 5);
}

}  // namespace
