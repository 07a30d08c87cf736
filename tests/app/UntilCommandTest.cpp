// The driver's "until": ticks until a field of the run's state holds, bounded by real frame time.
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// Runs the game with short command scripts and checks the exit code and the answers, which come in
// the order of the commands. A condition that holds answers with the ticks spent and the state,
// and the script goes on. One that runs out of time or is refused answers with an error, and the
// run ends with exit code 1.
TEST(UntilCommandTest, ItTicksUntilTheConditionHoldsAndAnswersWithTheState) {
    const GameRun run =
        RunGame("until tablesReady=true 10\nuntil tablesReady=true\nuntil save.playGameCount<1 1\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_GE(run.answers[0]["frames"].get<int>(), 1) << "the tables arrive in a later tick";
    EXPECT_EQ(run.answers[1]["frames"], 0) << "already true: no tick";
    EXPECT_EQ(run.answers[2]["frames"], 0);
    EXPECT_EQ(run.answers[0]["state"]["GameState"], "None");
}

TEST(UntilCommandTest, RunningOutOfTimeFailsAfterThatManyFrameTicks) {
    const GameRun run = RunGame("until GameState=GameEnd 2\nstate\n", "--fps 60");
    EXPECT_EQ(run.exitCode, 1);
    // One answer for two commands: the script ends at the failed until, so the state command after
    // it gets none.
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["error"], "GameState=GameEnd did not hold within 2.0 s; GameState is \"None\"");
}

TEST(UntilCommandTest, ItEndsWhileGameTimeStandsStill) {
    // The start-up splash advert holds game time at 0 while it shows.
    const GameRun run = RunGame("wait 2\nstate\nuntil GameState=GameEnd 1\n", "--set ads.splashSeconds=30");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[1]["timeScale"], 0.0) << "the splash is showing";
    // The limit has to be counted in frame time. Counted in game time, which stands still here, it
    // would not be reached and the run would hang.
    EXPECT_EQ(run.answers[2]["error"], "GameState=GameEnd did not hold within 1.0 s; GameState is \"None\"");
}

TEST(UntilCommandTest, BadConditionsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"until\n", "usage: until FIELD OP VALUE [TIMEOUT]"},
        {"until Score\n", "the condition Score is not FIELD OP VALUE (OP one of = != < <= > >=)"},
        {"until =3\n", "the condition =3 is not FIELD OP VALUE (OP one of = != < <= > >=)"},
        {"until Score=\n", "the condition Score= is not FIELD OP VALUE (OP one of = != < <= > >=)"},
        {"until Speed=3\n", "the state has no field Speed"},
        {"until save.nothing=3\n", "the state has no field save.nothing"},
        {"until Score=many\n", "the field of Score=many is a number, many is not"},
        {"until GameState<GameEnd\n", "the field of GameState<GameEnd only compares with = or !="},
        {"until tablesReady=yes\n", "the field of tablesReady=yes is true or false, not yes"},
        {"until panels=true\n", "the field of panels=true is not a number, a switch or a text"},
    };
    for (const auto& [script, error] : cases) {
        // A refused condition ends the run, so every case needs a run of its own.
        const GameRun run = RunGame(script);
        EXPECT_EQ(run.exitCode, 1) << script;
        ASSERT_EQ(run.answers.size(), 1u) << script;
        EXPECT_EQ(run.answers[0]["error"], error) << script;
    }
    // Score is a number and the condition is well formed, so the failure has to come from the
    // timeout of -1.
    const GameRun negative = RunGame("until Score>=0 -1\n");
    EXPECT_EQ(negative.exitCode, 1);
}

}  // namespace
