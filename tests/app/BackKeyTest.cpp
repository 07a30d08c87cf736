// The back key in the built game, through the driver: from every kind of screen it goes one screen back
// (dialogs close, the shop leads home, a run not started leads to the song list, a moving run pauses and
// a paused one counts down back in, the revive offer and the result lead on), and on the top screen it asks
// before the game ends; quitting there ends the script with the save on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

const std::string MenuBar = "Game/UIRoot/SecondLayer/CommonPanel/";
const std::string SettingsMenu = "Game/UIRoot/SecondLayer/SettingPanel/Dialog/";
const std::string QuitDialog = "Game/UIRoot/ThirdLayer/QuitPanel/Dialog/";

// One screen reached and the back key pressed there: what is open (or not) after it, and the run's state.
struct BackStep {
    std::string reach;
    std::string key;
    std::vector<std::pair<std::string, bool>> panels;
    std::string gameState;
};

TEST(BackKeyTest, EachScreenGoesOneBackARunPausesAndTheTopScreenAsksBeforeQuitting) {
    const testsupport::ScratchFolder folder;
    const std::vector<BackStep> steps{
        // A new player's first song waits for its tap.
        {"until tablesReady=true 10\nstep 2\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true "
         "60",
         "Escape",
         {{"GamePanel", false}, {"SongPanel", true}, {"CommonPanel", true}},
         "None"},
        {"click " + MenuBar + "TopBar/SettingBtn\nstep 30\nclick " + SettingsMenu + "CalibrateItem\nstep 30",
         "Escape",
         {{"CalibratePanel", false}, {"SettingPanel", true}},
         "None"},
        {"step 1", "Backspace", {{"SettingPanel", false}}, "None"},
        {"click " + MenuBar + "TopBar/SignBtn\nstep 30", "PadB", {{"SignPanel", false}}, "None"},
        {"click " + MenuBar + "TabBar/Tabs/ShopBtn\nstep 30",
         "Escape",
         {{"ShopPanel", false}, {"SongPanel", true}},
         "None"},
        {"step 1", "Escape", {{"QuitPanel", true}, {"SongPanel", true}}, "None"},
        {"step 1", "Escape", {{"QuitPanel", false}, {"SongPanel", true}}, "None"},
        {"game ready 1090\nuntil panels.GamePanel=true 30\ngame start\nstep 30",
         "Escape",
         {{"GamePanel", true}},
         "GamePause"},
        // The countdown back into the run takes three seconds.
        {"step 1", "Escape", {{"GamePanel", true}}, "GamePause"},
        {"wait 3.2", "", {}, "GameRunning"},
        {"autoplay miss\nuntil GameState=GameDie 60\nstep 2",
         "Escape",
         {{"DiePanel", false}, {"CelebratePanel", true}},
         "GameEnd"},
        {"wait 1.5", "Escape", {{"CelebratePanel", false}, {"SongPanel", true}}, "GameEnd"},
    };
    std::string script;
    for (const BackStep& step : steps) {
        script += step.reach + "\n";
        if (!step.key.empty()) script += "key " + step.key + "\nstep 30\n";
        script += "state\n";
    }
    script += "language zh\nkey Escape\nstep 30\ntext " + QuitDialog + "Header/Title\ntext " + QuitDialog +
              "QuitBtn\ntext " + QuitDialog + "CancelBtn\nclick " + QuitDialog + "QuitBtn\nstep 30\nstate\n";
    const testsupport::GameRun run =
        testsupport::RunGame(script, "--data " + (folder.Path() / "data").string() +
                                         " --set store.presetAccount=true --set ads.fill=false");
    testsupport::ExpectFinished(run);

    const std::vector<nlohmann::json> states = testsupport::AnswersOf(run, "state");
    ASSERT_EQ(states.size(), steps.size()) << "the state after the quit is never asked";
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string where = steps[i].reach + " then " + steps[i].key;
        EXPECT_EQ(states[i]["GameState"], steps[i].gameState) << where;
        for (const auto& [panel, open] : steps[i].panels)
            EXPECT_EQ(states[i]["panels"][panel], open) << where;
    }
    const std::vector<nlohmann::json> texts = testsupport::AnswersOf(run, "text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]["text"], "退出游戏?");
    EXPECT_EQ(texts[1]["text"], "退出");
    EXPECT_EQ(texts[2]["text"], "取消");
    for (const nlohmann::json& text : texts) EXPECT_EQ(text["visible"], true) << text.dump();
    const nlohmann::json& quit = run.answers.back();
    EXPECT_EQ(quit["command"], "click");
    EXPECT_EQ(quit["quit"], true);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "json" / "lumatrek.tavimo"));
}

}  // namespace
