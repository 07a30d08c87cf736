// The driver's "ads" command on the running game: it switches the simulated adverts before they load, and
// refuses what it cannot apply.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/GameProcess.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// Each test passes a whole script to RunGame and reads the replies back as JSON, one for each
// command in script order, so an index into the answers is the position of a command. The first
// script changes the adverts, lets sixty steps pass and asks again. The second starts a new game
// for each bad command and checks the exit code and the reason.
TEST(AdsCommandsTest, AdvertsSwitchedOffBeforeStartUpLeaveTheGameWithoutAnyAdvert) {
    const GameRun run = RunGame("ads fill=false outcome=closeEarly\nstep 60\nads\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[0]["ads"]["fill"], false);
    EXPECT_EQ(run.answers[0]["ads"]["outcome"], "closeEarly");
    const nlohmann::json& after = run.answers[2];
    EXPECT_EQ(after["sdk"]["started"], true);
    EXPECT_EQ(after["sdk"]["loads"],
              (nlohmann::json{{"Splash", 1}, {"Banner", 1}, {"RewardedVideo", 1}, {"FullScreenVideo", 1}}));
    EXPECT_EQ(after["sdk"]["showing"], nlohmann::json::array());
    for (const char* held : {"splashAd", "mExpressBannerAd", "rewardAd", "fullScreenVideoAd"})
        EXPECT_EQ(after["manager"][held], false) << held;
}

TEST(AdsCommandsTest, AValueItCannotApplyFailsTheCommandWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"ads fill=false outcome=often\n", "outcome must be reward, closeEarly or error, not \"often\""},
        {"ads fill\n", "usage: ads [KEY=VALUE ...], not \"fill\""},
        {"ads colour=red\n", "unknown advert setting \"colour\""},
    };
    for (const auto& [script, error] : cases) {
        // The step that follows is never answered: a failed command ends the script, so one answer
        // is expected, not two.
        const GameRun run = RunGame(std::string(script) + "step 1\n");
        EXPECT_EQ(run.exitCode, 1) << script;
        ASSERT_EQ(run.answers.size(), 1u) << script;
        EXPECT_EQ(run.answers[0]["ok"], false);
        EXPECT_TRUE(run.answers[0]["error"].get<std::string>().starts_with(error)) << run.answers[0]["error"];
    }
}

}  // namespace
