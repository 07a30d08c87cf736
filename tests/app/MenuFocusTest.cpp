// The keys' and pads' focus in the built game, through the driver: the arrows (or a pad's d-pad) move it
// between the buttons a touch could reach, so a dialog keeps it to its own buttons; Enter (or a pad's A)
// presses the focused button; the mouse hides the focus; while a run moves the arrows steer instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

const std::string FocusQuestion = "Game/UIRoot/ThirdLayer/QuitPanel/Dialog/";

TEST(MenuFocusTest, ArrowsMoveTheFocusInsideTheTopDialogAndEnterPressesIt) {
    const std::vector<std::pair<std::string, nlohmann::json>> steps{
        // The song list, then the question over it: its top row is its close button.
        {"key Escape\nstep 30\nkey Escape\nstep 30\nkey Left", FocusQuestion + "CloseBtn"},
        {"key Down", FocusQuestion + "QuitBtn"},
        {"key PadLeft", FocusQuestion + "CancelBtn"},
        {"key Left", FocusQuestion + "CancelBtn"},
        // Cancelled: the question closes and its button can no longer have the focus.
        {"key Return", nullptr},
        {"key Down", "Game/UIRoot/SecondLayer/CommonPanel/TopBar/SignBtn"},
        {"press 540 1500\nrelease", nullptr},
        {"key Down\nkey Escape\nstep 2\ngame ready 1090\nuntil panels.GamePanel=true 30\nkey PadA\nstep "
         "30\nkey Down",
         nullptr},
    };
    std::string script =
        "until tablesReady=true 10\nstep 2\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true "
        "60\n";
    for (const auto& [keys, focus] : steps) script += keys + "\nstep 2\nstate\n";
    const testsupport::GameRun run =
        testsupport::RunGame(script, "--set store.presetAccount=true --set ads.fill=false");
    testsupport::ExpectFinished(run);
    const std::vector<nlohmann::json> states = testsupport::AnswersOf(run, "state");
    ASSERT_EQ(states.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(states[i]["focus"], steps[i].second) << steps[i].first;
    EXPECT_EQ(states[4]["panels"]["QuitPanel"], false);
    EXPECT_EQ(states.back()["GameState"], "GameRunning") << "a pad's A tapped the run screen";
}

}  // namespace
