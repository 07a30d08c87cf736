// The loading screen of the built game through the driver: a fresh launch logs in, is admitted by the
// compliance service, fills the bar and starts a run of 1090; every other verdict, a failing network and
// logins that keep failing end where the screen says.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// A plain pointer, so the helpers below wrap it in a std::string before joining; a literal plus a
// pointer would not compile.
constexpr const char* panel = "Game/UIRoot/ThirdLayer/LoadingPanel";

// Ends with its own line break, so that calls can be chained. Each command gives one answer, and
// the tests find answers by that position, so adding a command to a script shifts every index
// after it.
std::string Text(const std::string& below) {
    return "text " + std::string(panel) + "/" + below + "\n";
}
std::string ClickInPanel(const std::string& below) {
    return "click " + std::string(panel) + "/" + below + "\n";
}

// No advert covers the screen; the store answers in the next frame tick unless a test says otherwise.
std::string LoadingOptions(const std::string& more = "") {
    return "--set ads.fill=false --set store.answerDelaySeconds=0 " + more;
}

// Follows one launch through 13 answers: the button is seen at 1 and pressed at 2, the login
// screen is up at 4 and confirmed at 5, the bar is filling at 7 to 9, the run is ready at 11 and
// the store is asked a last time at 12.
TEST(LoadingFlowTest, AFreshLaunchLogsInIsAdmittedFillsTheBarAndStartsARunOf1090) {
    const GameRun run = RunGame("step 2\n" + Text("LoginBtn") + ClickInPanel("LoginBtn") + "step 2\nstore\n" +
                                    "click StoreSdk/Overlay/Login/Dialog/ConfirmBtn\nstep 10\n" +
                                    Text("Progress/ProgressText") + Text("LoginBtn") +
                                    "store\nuntil panels.GamePanel=true 30\nstate\nstore\n",
                                LoadingOptions("--set store.presetAccount=false"));
    // Asserted before any indexing, since a script that stopped early would leave fewer answers;
    // the last answer is printed to show where it stopped.
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    ASSERT_EQ(run.answers.size(), 13u);
    EXPECT_EQ(run.answers[1]["visible"], true) << "nobody is signed in on a fresh data folder";
    EXPECT_EQ(run.answers[4]["sdk"]["loginShowing"], true) << "the store's login screen waits for the player";
    const nlohmann::json& filling = run.answers[7];
    EXPECT_EQ(filling["visible"], true);
    const std::string label = filling["text"];
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the percentage free.
    EXPECT_EQ(label.rfind("Loading...", 0), 0u) << label;
    EXPECT_EQ(label.back(), '%') << label;
    EXPECT_EQ(run.answers[8]["visible"], false) << "the login button goes while the bar fills";
    const nlohmann::json& admitted = run.answers[9];
    EXPECT_EQ(admitted["sdk"]["lastVerdict"], 500);
    EXPECT_EQ(admitted["sdk"]["signedIn"], true);
    // Admission alone does not set GameStart: it is still false while the bar fills and true in
    // the last answer, after GamePanel has opened.
    EXPECT_EQ(admitted["GameStart"], false);
    const nlohmann::json& state = run.answers[11];
    EXPECT_EQ(state["PlayingID"], 1090);
    EXPECT_EQ(state["GameState"], "GameReady");
    EXPECT_EQ(state["panels"]["GamePanel"], true);
    EXPECT_EQ(state["panels"]["LoadingPanel"], false);
    EXPECT_EQ(state["panels"]["SongPanel"], false);
    EXPECT_EQ(state["tip"], "");
    EXPECT_EQ(run.answers.back()["GameStart"], true);
    // At 90 ticks a second, five seconds are 450 frames. The wait begins only after the 10 ticks
    // stepped since the login was confirmed, so part of the bar is already filled; the slack of 20
    // puts the limit at 430.
    EXPECT_GE(run.answers[10]["frames"].get<int>(), 5 * 90 - 20) << "the bar takes five seconds";
}

TEST(LoadingFlowTest, WithTheDefaultSettingsAFirstLaunchGoesPastTheSplashIntoARunOf1090ByItself) {
    // Passes no options and presses nothing, so the shipped settings alone have to lead from
    // launch to run.
    const GameRun run = RunGame("until panels.GamePanel=true 60\nstore\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    EXPECT_EQ(run.answers[1]["GameStart"], true);
    EXPECT_EQ(run.answers[1]["sdk"]["logins"], 0) << "the device's store account was found";
    EXPECT_EQ(run.answers[1]["sdk"]["signedIn"], true);
    EXPECT_EQ(run.answers[2]["PlayingID"], 1090);
    EXPECT_EQ(run.answers[2]["GameState"], "GameReady");
    EXPECT_EQ(run.answers[2]["panels"]["LoadingPanel"], false);
}

TEST(LoadingFlowTest, ASecondLaunchRemembersTheAccountAndNeedsNoLogin) {
    const testsupport::ScratchFolder folder;
    const std::string data = "--data " + (folder.Path() / "data").string();
    // With loginOverlay off, the press on LoginBtn signs in without a ConfirmBtn to click. The
    // data folder is declared outside both runs because the account has to outlive the first.
    const GameRun first =
        RunGame("step 2\n" + ClickInPanel("LoginBtn") + "until panels.GamePanel=true 30\n",
                LoadingOptions("--set store.presetAccount=false --set store.loginOverlay=false " + data));
    ASSERT_EQ(first.exitCode, 0) << first.answers.back().dump();
    // presetAccount is false here too, so the sign-in can only come from what the first run left
    // in the data folder; zero logins shows that no new one was made.
    const GameRun second = RunGame("step 6\n" + Text("LoginBtn") + Text("Progress") + "store\n" +
                                       "until panels.GamePanel=true 30\nstore\n",
                                   LoadingOptions("--set store.presetAccount=false " + data));
    ASSERT_EQ(second.exitCode, 0) << second.answers.back().dump();
    EXPECT_EQ(second.answers[1]["visible"], false);
    EXPECT_EQ(second.answers[2]["visible"], true);
    EXPECT_EQ(second.answers[3]["sdk"]["logins"], 0);
    EXPECT_EQ(second.answers[3]["sdk"]["lastVerdict"], 500);
    EXPECT_EQ(second.answers.back()["GameStart"], true);
}

// A signed-in device and one verdict: what the screen shows a second later, and whether the bar ever led on.
struct Verdict {
    // Given to the game as store.complianceCode and expected back as lastVerdict.
    int code;
    // Whether LoginBtn is visible after the first second; Progress has to be the opposite, so
    // exactly one of the two shows.
    bool loginShown;
    // In every row the opposite of loginShown: the verdicts that bring the button back also sign
    // the player out.
    bool signedIn;
    // Read from the later `state`, after the second wait; empty means that no tip is up.
    const char* tip;
};

TEST(LoadingFlowTest, EveryVerdictOtherThanAdmissionKeepsThePlayerOutOfTheGame) {
    const Verdict cases[] = {
        {1000, true, false, ""}, {1001, true, false, ""},
        {1050, true, false, ""}, {1100, true, false, ""},
        {9002, true, false, ""}, {1030, false, true, ""},
        {4242, false, true, ""}, {1200, false, true, "网络连接异常!"},
    };
    for (const Verdict& each : cases) {
        // The bar takes about five seconds to fill, so one second and then six more are enough for
        // a wrongly admitted player to have reached the run. LoadingPanel still up and GameState
        // still None show that this did not happen.
        const GameRun run =
            RunGame("wait 1\n" + Text("LoginBtn") + Text("Progress") + "store\nwait 6\nstate\n",
                    LoadingOptions("--set store.presetAccount=true --set store.complianceCode=" +
                                   std::to_string(each.code)));
        ASSERT_EQ(run.exitCode, 0) << each.code << ": " << run.answers.back().dump();
        ASSERT_EQ(run.answers.size(), 6u) << each.code;
        EXPECT_EQ(run.answers[1]["visible"], each.loginShown) << each.code;
        EXPECT_EQ(run.answers[2]["visible"], !each.loginShown) << each.code;
        const nlohmann::json& sdk = run.answers[3]["sdk"];
        EXPECT_EQ(sdk["lastVerdict"], each.code);
        EXPECT_EQ(sdk["signedIn"], each.signedIn) << each.code;
        EXPECT_EQ(run.answers[3]["GameStart"], false) << each.code;
        const nlohmann::json& later = run.answers[5];
        EXPECT_EQ(later["panels"]["LoadingPanel"], true) << each.code << ": the screen stays";
        EXPECT_EQ(later["GameState"], "None") << each.code;
        EXPECT_EQ(later["tip"], each.tip) << each.code;
    }
}

// Counts logins at three moments: 1 just after the press, more than 1 once the button is back, and
// the same number three seconds later. The number of tries is left open, so the retry limit can
// change without breaking the test.
TEST(LoadingFlowTest, ALoginThatKeepsFailingIsTriedAFewTimesThenShowsTheButtonAgain) {
    for (const char* outcome : {"cancelled", "error"}) {
        // The outcome is switched to success only after the last count, so the second press shows
        // that giving up leaves the screen usable and still leads to run 1090.
        const GameRun run = RunGame(
            "step 2\n" + ClickInPanel("LoginBtn") + "step 2\n" + Text("LoginBtn") + "store\n" + "wait 4\n" +
                Text("LoginBtn") + "store\nwait 3\nstore\n" + "store loginOutcome=success\n" +
                ClickInPanel("LoginBtn") + "until panels.GamePanel=true 30\nstate\n",
            LoadingOptions(
                "--set store.presetAccount=false --set store.loginOverlay=false --set store.loginOutcome=" +
                std::string(outcome)));
        ASSERT_EQ(run.exitCode, 0) << outcome << ": " << run.answers.back().dump();
        EXPECT_EQ(run.answers[3]["visible"], false) << outcome << ": hidden while the login is tried";
        EXPECT_EQ(run.answers[4]["sdk"]["logins"], 1);
        EXPECT_EQ(run.answers[6]["visible"], true) << outcome << ": the button comes back";
        const int tried = run.answers[7]["sdk"]["logins"];
        EXPECT_GT(tried, 1) << outcome << ": a failed login is tried again";
        EXPECT_EQ(run.answers[9]["sdk"]["logins"], tried) << outcome << ": and then no more until a press";
        EXPECT_EQ(run.answers.back()["PlayingID"], 1090) << outcome;
    }
}

TEST(LoadingFlowTest, AStoreThatCannotBeReachedIsAskedAgainAtAPaceThenTheButtonWaits) {
    // The account exists, but each query for it fails. Three ticks in, one query has been made,
    // which rules out asking on every frame; after eight seconds there are more and the button
    // shows, and three seconds later the count has not moved.
    const GameRun run =
        RunGame("step 3\nstore\nwait 8\n" + Text("LoginBtn") + "store\nwait 3\nstore\n",
                LoadingOptions("--set store.accountQueryFails=true --set store.presetAccount=true"));
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    EXPECT_EQ(run.answers[1]["sdk"]["accountQueries"], 1) << "not asked again within the same moment";
    EXPECT_EQ(run.answers[3]["visible"], true);
    const int asked = run.answers[4]["sdk"]["accountQueries"];
    EXPECT_GT(asked, 1);
    EXPECT_EQ(run.answers[6]["sdk"]["accountQueries"], asked) << "bounded";
    // No account was ever found, so the compliance check must not have been started.
    EXPECT_EQ(run.answers[6]["sdk"]["complianceStarts"], 0);
}

TEST(LoadingFlowTest, TheStoreCommandRefusesBadValuesAndChangesNothing) {
    // Each script is paired with the full text of its error, compared exactly, so rewording a
    // message in the driver means changing it here. The second row puts a valid value before the
    // bad one, and the error names the bad one.
    const std::pair<const char*, const char*> cases[] = {
        {"store loginOutcome=later\n", "loginOutcome must be success, cancelled or error, not \"later\""},
        {"store complianceCode=500 loginOverlay=maybe\n",
         "loginOverlay must be true or false, not \"maybe\""},
        {"store nonsense\n", "usage: store [KEY=VALUE ...] | store report CODE, not \"nonsense\""},
        {"store report soon\n", "the verdict must be a whole number, not \"soon\""},
        {"store report\n", "usage: store [KEY=VALUE ...] | store report CODE"},
    };
    for (const auto& [script, error] : cases) {
        const GameRun run = RunGame(std::string("step 1\n") + script);
        // A refused command ends the game with code 1, and its error is the second answer, after
        // the one for `step 1`.
        EXPECT_EQ(run.exitCode, 1) << script;
        ASSERT_EQ(run.answers.size(), 2u) << script;
        EXPECT_EQ(run.answers[1]["error"], error) << script;
    }
}

}  // namespace
