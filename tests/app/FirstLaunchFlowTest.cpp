// The whole way of a brand-new player, black-box: the launch signs in, the compliance service admits, the
// loading bar fills and leads straight into a run of the saved last song, which the bot starts with a tap
// and plays to the end; the result pays and records the song, and leaving it shows the song list with the
// menu's top bar.
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

const std::string HudAnchor = "Game/UIRoot/FirstLayer/GamePanel/GameAnchor/";

TEST(FirstLaunchFlowTest, AFreshLaunchLeadsIntoARunOf1090AndFromItsResultToTheSongList) {
    const std::string script =
        "until panels.LoadingPanel=true 10\n"
        "until panels.LoadingPanel=false 60\n"
        "until panels.GamePanel=true 30\n"
        "state\n"
        "dump " +
        HudAnchor +
        "EquipBtn\n"
        "autoplay on\n"
        "until GameState=GameRunning 10\n"
        "dump " +
        HudAnchor +
        "PauseBtn\n"
        "until panels.CelebratePanel=true 400\n"
        "wait 3\n"
        "state\n"
        "click Game/UIRoot/SecondLayer/CelebratePanel/TopBar/BackBtn\n"
        "step 30\n"
        "state\n";
    const testsupport::GameRun run = testsupport::RunGame(script, "--set ads.fill=false");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    ASSERT_EQ(run.answers.size(), 14u);

    const nlohmann::json& ready = run.answers[3];
    EXPECT_EQ(ready["PlayingID"], 1090);
    EXPECT_EQ(ready["GameState"], "GameReady") << "the run waits for the player's tap";
    EXPECT_EQ(ready["panels"]["GamePanel"], true);
    EXPECT_EQ(ready["panels"]["SongPanel"], false) << "a new player skips the song list";
    EXPECT_EQ(run.answers[4]["object"]["activeInTree"], false) << "no skin chooser in the first run";
    EXPECT_EQ(run.answers[7]["object"]["activeInTree"], false) << "no pause button in the first run";

    const nlohmann::json& result = run.answers[10];
    EXPECT_EQ(result["misses"], 0);
    EXPECT_EQ(result["StarCount"], 3);
    EXPECT_EQ(result["save"]["totalGold"], result["Gold"]) << "the result paid the run's gold";
    EXPECT_EQ(result["Gold"], result["diamonds"].get<int>() + 120);
    bool recorded = false;
    for (const nlohmann::json& song : result["save"]["songList"]) {
        if (song["songId"] == 1090) {
            recorded = true;
            EXPECT_EQ(song["starCount"], 3);
            EXPECT_EQ(song["score"], result["Score"]);
        }
    }
    EXPECT_TRUE(recorded) << result["save"].dump();

    const nlohmann::json& list = run.answers[13];
    EXPECT_EQ(list["panels"]["CelebratePanel"], false);
    EXPECT_EQ(list["panels"]["SongPanel"], true);
    EXPECT_EQ(list["panels"]["CommonPanel"], true);
}

}  // namespace
