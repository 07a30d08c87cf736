// The pointer commands of the driver against the running game's start-up panel.
#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

using testsupport::RunGame;

// Nobody is signed in at the store, so the loading screen waits at its login button while the pointer is
// tried.
constexpr const char* signedOutStart = "--set store.presetAccount=false ";

constexpr const char* loginButton = "Game/UIRoot/ThirdLayer/LoadingPanel/LoginBtn";

// Each failing command runs in a game process of its own, so its answer can be read right behind
// the step's. The Text child of the login button counts as covered because the hit test names the
// button instead; a click must name the object that takes the hit.
TEST(PointerCommandsTest, ClickGoesThroughTheHitTestAndFailsClearly) {
    const std::pair<std::string, std::string> failures[] = {
        {"click Game/UIRoot/ThirdLayer/Nowhere", "no object at Game/UIRoot/ThirdLayer/Nowhere"},
        {"click Game/UIRoot/ThirdLayer/LoadingPanel/LoginBtn/Text",
         "Game/UIRoot/ThirdLayer/LoadingPanel/LoginBtn/Text is covered by "
         "Game/UIRoot/ThirdLayer/LoadingPanel/LoginBtn"},
        {"click Game/UIRoot/ThirdLayer/LoadingPanel/TipAnchor/Dialog/CloseBtn",
         "Game/UIRoot/ThirdLayer/LoadingPanel/TipAnchor/Dialog/CloseBtn is inactive"},
        {"release", "the pointer is not pressed"},
        {"drag 0 0 1 1 inf", "the seconds of the drag must be a number from 0 to 86400, not \"inf\""},
        {"drag 0 0 1 1 nan", "the seconds of the drag must be a number from 0 to 86400, not \"nan\""},
        {"press nan 10", "x must be a number from -1000000 to 1000000, not \"nan\""},
        {"press 10 1e300", "y must be a number from -1000000 to 1000000, not \"1e300\""},
    };
    for (const auto& [command, error] : failures) {
        const testsupport::GameRun run = RunGame("step 1\n" + command + "\n", signedOutStart);
        EXPECT_EQ(run.exitCode, 1) << command;
        // One answer belongs to the step and one to the failing command. The check is fatal
        // because the next line indexes the second answer.
        ASSERT_EQ(run.answers.size(), 2u) << command;
        EXPECT_EQ(run.answers[1]["error"], error);
    }
    const testsupport::GameRun run =
        RunGame(std::string("step 1\nclick ") + loginButton + "\n", signedOutStart);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.answers[1]["hit"], loginButton);
}

TEST(PointerCommandsTest, PressMoveReleaseAndDragAnswerWhereThePointerIs) {
    // Answers are counted from 0 in script order: step, press, move, release, drag, dump. A
    // command put in between shifts the indexes used below.
    const testsupport::GameRun run = RunGame(
        "step 1\npress 10 10\nmove 20 30\nrelease\ndrag 10 10 500 900 0.5\ndump "
        "Game/UIRoot/ThirdLayer/LoadingPanel\n",
        std::string(signedOutStart) + "--fps 60");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.answers[1]["hit"], "Game/UIRoot/ThirdLayer/LoadingPanel/Bg");
    EXPECT_EQ(run.answers[2]["y"], 30.0);
    // The fixed rate makes the length of the drag exact: 0.5 seconds at 60 frames a second are 30
    // frames.
    EXPECT_EQ(run.answers[4]["frames"], 30);
    const nlohmann::json& panel = run.answers[5]["object"];
    EXPECT_EQ(panel["components"][0]["size"], nlohmann::json({1080.0, 1920.0}));
    const nlohmann::json& backdrop = panel["children"][0]["components"][1];
    // The rectangle is left, top, width and height, so the backdrop fills the panel's 1080 x 1920
    // from corner to corner.
    EXPECT_EQ(backdrop["screenRect"], nlohmann::json({0.0, 0.0, 1080.0, 1920.0}));
    EXPECT_EQ(panel["children"][2]["components"][1]["text"], "Lumatrek");
}

}  // namespace
