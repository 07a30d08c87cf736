// The timing calibration on the built game, headless at a thousand frame ticks a second so taps land to the
// millisecond: taps 40 ms after each click read 40 ms, the device keeps it, and a run afterwards meets its
// first block 40 ms later than a run without it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

const std::string calibrationOptions = "--fps 1000 --set ads.fill=false";

// Opens the calibration and taps `tapsMs` after each of its first `count` beats with `tap` (a driver
// command), then asks for the result.
std::string CalibrationScript(int tapsMs, int count, const std::string& tap) {
    std::ostringstream script;
    // The loading screen over, a new player's first run waits for its tap.
    script << "until panels.GamePanel=true 30\ncalibrate start\n";
    // The panel's clock starts at the tick after opening; a tap is seen by the tick after the command.
    int tick = 0;
    for (int beat = 0; beat < count; ++beat) {
        const int at = 500 + beat * 500 + tapsMs;
        script << "step " << (at - 1 - tick) << "\n" << tap << "\nstep 1\n";
        tick = at;
        if (tap.rfind("press", 0) == 0) script << "release\n";
    }
    script << "calibrate result\naudio\nclick Game/UIRoot/SecondLayer/CalibratePanel/Dialog/CloseBtn\n";
    return script.str();
}

// The game time of the first block hit by the bot, after whatever `before` did.
std::string FirstHit(const std::string& before) {
    return before +
           "game ready 1081\nuntil panels.GamePanel=true 30\nautoplay on\ngame start\nplay 0\nuntil hits>=1 "
           "60\nplay 0\n";
}

double FirstHitTime(const GameRun& run) {
    return run.answers.back()["time"].get<double>() -
           run.answers[run.answers.size() - 3]["time"].get<double>();
}

TEST(CalibrateCommandsTest, TapsFortyMillisecondsLateReadFortyAndTheRunsBlocksComeThatMuchLater) {
    const GameRun calibrated = RunGame(FirstHit(CalibrationScript(40, 16, "key Space")), calibrationOptions);
    ASSERT_EQ(calibrated.exitCode, 0) << calibrated.answers.back().dump();
    nlohmann::json result;
    nlohmann::json audio;
    for (const nlohmann::json& answer : calibrated.answers) {
        if (answer.contains("offsetMs") && answer.contains("step")) result = answer;
        if (answer.contains("drift")) audio = answer;
    }
    EXPECT_EQ(result["taps"], 16);
    EXPECT_EQ(result["measuring"], false) << "sixteen taps end the step";
    ASSERT_TRUE(result["offsetMs"].is_number()) << result.dump();
    EXPECT_NEAR(result["offsetMs"].get<int>(), 40, 2);
    EXPECT_EQ(result["audioMs"], result["offsetMs"]) << "kept for the device";
    EXPECT_EQ(audio["offsetMs"], result["offsetMs"]) << "and in use";

    const GameRun plain = RunGame(FirstHit("until panels.GamePanel=true 30\n"), calibrationOptions);
    ASSERT_EQ(plain.exitCode, 0) << plain.answers.back().dump();
    EXPECT_NEAR(FirstHitTime(calibrated) - FirstHitTime(plain), result["offsetMs"].get<int>() / 1000.0,
                0.002);
}

TEST(CalibrateCommandsTest, PointerTapsCountOnThePadAndStrayOrTooFewTapsGiveNoResult) {
    const GameRun run = RunGame(CalibrationScript(-20, 6, "press 540 830"), calibrationOptions);
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& result = run.answers[run.answers.size() - 3];
    EXPECT_EQ(result["taps"], 6);
    EXPECT_EQ(result["measuring"], true) << "the step waits for more taps";
    EXPECT_TRUE(result["offsetMs"].is_null());
    EXPECT_EQ(run.answers[run.answers.size() - 2]["offsetMs"], 0) << "nothing kept yet";

    const GameRun wrong = RunGame("calibrate begin\n", calibrationOptions);
    EXPECT_EQ(wrong.exitCode, 1);
}

}  // namespace
