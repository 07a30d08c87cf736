// The taps' offset against the beat: the median of the taps that agree, with a missed beat, a double tap
// or a tap far off the beat dropped, and no result from too few or too scattered taps.
#include "src/gameplay/TapCalibration.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using lumatrek::TapCalibration;

struct Case {
    std::string name;
    // Each tap's offset from its beat in milliseconds, one tap a beat from the first on.
    std::vector<double> tapsMs;
    std::optional<int> expected;
};

TEST(TapCalibrationTest, TheOffsetIsTheMedianOfTheTapsThatAgree) {
    std::vector<double> steady(16, 40.0);
    std::vector<double> jittered;
    for (int i = 0; i < 16; ++i) jittered.push_back(40.0 + (i % 2 == 0 ? 1 : -1) * (i % 5) * 3.0);
    std::vector<double> strays = steady;
    strays[3] = 230.0;
    strays[9] = -180.0;
    strays[12] = 120.0;
    std::vector<double> scattered;
    for (int i = 0; i < 16; ++i) scattered.push_back((i * 97 % 400) - 200.0);
    const std::vector<Case> cases = {
        {"steady", steady, 40},
        {"early", std::vector<double>(16, -25.0), -25},
        {"jittered", jittered, 40},
        {"strays dropped", strays, 40},
        {"past half a beat counts to the next beat", std::vector<double>(16, 260.0), -240},
        {"too few", std::vector<double>(7, 40.0), std::nullopt},
        {"scattered", scattered, std::nullopt},
    };
    for (const Case& test : cases) {
        TapCalibration taps(0.5, 0.5);
        for (size_t beat = 0; beat < test.tapsMs.size(); ++beat)
            taps.Tap(taps.BeatTime(static_cast<int>(beat)) + test.tapsMs[beat] / 1000.0);
        EXPECT_EQ(taps.OffsetMs(), test.expected) << test.name;
    }
}

TEST(TapCalibrationTest, TapsBeforeTheFirstBeatAreNotCountedAndSixteenAreEnough) {
    TapCalibration taps(0.5, 0.5);
    taps.Tap(0.1);
    EXPECT_EQ(taps.Taps(), 0) << "half a beat before the first one";
    for (int beat = 0; beat < TapCalibration::tapsWanted; ++beat) {
        EXPECT_FALSE(taps.Done());
        taps.Tap(taps.BeatTime(beat) + 0.04);
    }
    EXPECT_TRUE(taps.Done());
    EXPECT_EQ(taps.OffsetMs(), 40);
}

}  // namespace
