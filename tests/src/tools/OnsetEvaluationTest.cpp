/*
 * Checks how detected onsets are scored against true ones, and how the files holding the true
 * onset times and tempo are read. Matching yields three counts, matched, detected and truth, from
 * which precision, recall and F-measure are worked out. The parsing tests feed in good and bad
 * text and expect either the numbers or an error naming the file, with the line for onset times.
 */
#include "src/tools/OnsetEvaluation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/ScratchFolder.h"

namespace {

using lumatrek::EvaluateOnsets;
using lumatrek::OnsetScore;

// One matching situation: both lists are in seconds and ascending, and matched is the number of
// pairs expected.
struct MatchCase {
    const char* name;
    std::vector<double> detected;
    std::vector<double> truth;
    int matched;
};

TEST(OnsetEvaluationTest, MatchesEachTrueOnsetAtMostOnceWithinTheWindow) {
    // The window lies around 50 ms either way: 0.951 is 49 ms from 1.0 and matches, 0.949 is 51 ms
    // away and does not. In the greedy case 1.03 takes 1.0, which leaves 1.04 for 1.07, only 30 ms
    // off.
    const MatchCase cases[] = {
        {"exact", {1.0, 2.0}, {1.0, 2.0}, 2},
        {"inside the window", {0.951, 2.049}, {1.0, 2.0}, 2},
        {"just outside", {0.949, 2.051}, {1.0, 2.0}, 0},
        {"two detections near one onset", {0.99, 1.01}, {1.0}, 1},
        {"one detection between two onsets", {1.02}, {1.0, 1.04}, 1},
        // Greedy on the nearest would take 1.04 for 1.0 and leave 1.07 unmatched.
        {"earliest reachable onset first", {1.03, 1.07}, {1.0, 1.04}, 2},
        {"nothing detected", {}, {1.0}, 0},
    };
    for (const MatchCase& each : cases) {
        const OnsetScore score = EvaluateOnsets(each.detected, each.truth);
        EXPECT_EQ(score.matched, each.matched) << each.name;
        EXPECT_EQ(score.detected, static_cast<int>(each.detected.size())) << each.name;
        EXPECT_EQ(score.truth, static_cast<int>(each.truth.size())) << each.name;
    }
}

TEST(OnsetEvaluationTest, PrecisionRecallAndFMeasure) {
    // 3 matched of 4 detected gives 0.75 and 3 of 6 true gives 0.5, so F is 2 * 0.75 * 0.5 / 1.25
    // = 0.6.
    const OnsetScore score{3, 4, 6};
    EXPECT_DOUBLE_EQ(score.Precision(), 0.75);
    EXPECT_DOUBLE_EQ(score.Recall(), 0.5);
    EXPECT_DOUBLE_EQ(score.FMeasure(), 0.6);
    // With nothing detected or matched the ratios would divide zero by zero; the score has to be
    // 0, not NaN.
    EXPECT_DOUBLE_EQ((OnsetScore{0, 0, 5}).FMeasure(), 0.0);
}

TEST(OnsetEvaluationTest, ReadsTheTimesOfAGroundTruthFile) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path good = folder.Path() / "good.onsets.csv";
    std::ofstream(good) << "time,voices\n0.2500,kick+keys\n0.5008,hat\n";
    const auto times = lumatrek::ReadOnsetTimes(good);
    ASSERT_TRUE(times) << times.Error();
    // Only the first column counts, and the header line is skipped.
    EXPECT_EQ(times.Value(), (std::vector<double>{0.25, 0.5008}));

    const std::filesystem::path bad = folder.Path() / "bad.onsets.csv";
    std::ofstream(bad) << "time,voices\n0.25,kick\nsoon,hat\n";
    const auto refused = lumatrek::ReadOnsetTimes(bad);
    EXPECT_NE(refused.Error().find("bad.onsets.csv:3"), std::string::npos) << refused.Error();
}

TEST(OnsetEvaluationTest, TimesThatAreNotFiniteNegativeOrBeyondADayAreRefused) {
    for (const char* cell : {"nan", "inf", "-0.5", "1e300", "86400.5", ""}) {
        const std::string text = std::string("time,voices\n0.25,kick\n") + cell + ",hat\n";
        EXPECT_EQ(lumatrek::ParseOnsetTimes(text, "truth.csv").Error(), "truth.csv:3: not a time") << cell;
    }
}

TEST(OnsetEvaluationTest, TrueTempoIsOneNumberOfBeatsPerMinute) {
    // An empty optional marks text that must be refused. Spaces and a line end around the number
    // are fine, a second number is not.
    const struct {
        const char* text;
        std::optional<double> bpm;
    } cases[] = {
        {"168\n", 168.0},    {" 82.5 ", 82.5},      {"", std::nullopt},        {"fast", std::nullopt},
        {"0", std::nullopt}, {"nan", std::nullopt}, {"120 140", std::nullopt}, {"1e9", std::nullopt},
    };
    for (const auto& each : cases) {
        const engine::Result<double> bpm = lumatrek::ParseTrueTempo(each.text, "song.tempo");
        EXPECT_EQ(bpm.Ok() ? std::optional<double>(bpm.Value()) : std::nullopt, each.bpm) << each.text;
        // A successful result has an empty error text, so one comparison covers both outcomes.
        EXPECT_EQ(bpm.Error(), each.bpm ? "" : "song.tempo: not a tempo in beats per minute") << each.text;
    }
}

}  // namespace
