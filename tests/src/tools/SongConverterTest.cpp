#include "src/tools/SongConverter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "src/tools/RecordCsv.h"

namespace {

using lumatrek::BeatInfo;
using lumatrek::OnsetInfo;
using lumatrek::SongConfig;

constexpr int32_t kPlain = 11;
constexpr int32_t kColourStep = 12;
constexpr int32_t kMoving = 13;
constexpr int32_t kObstacle = 21;

std::vector<OnsetInfo> OnsetsAt(const std::vector<float>& times) {
    std::vector<OnsetInfo> onsets;
    for (const float time : times) onsets.push_back({time, 4.0f});
    return onsets;
}

// Seeds whose first draws differ, so a rule that only holds for one pattern or one a, b shows.
constexpr uint64_t kSeeds[] = {1, 2, 3, 17, 1081, 99991};

TEST(SongConverterTest, OnsetsLessThanHalfABeatApartKeepThePosition) {
    // 120 bpm: half a beat is 0.25 s.
    const BeatInfo lastBeat{1.5f, 120.0f};
    for (const uint64_t seed : kSeeds) {
        engine::Random random(seed);
        const std::vector<SongConfig> close =
            lumatrek::ConvertOnsets(OnsetsAt({0, 1.0f, 1.2f, 1.4f}), lastBeat, random);
        ASSERT_EQ(close.size(), 4u);
        EXPECT_EQ(close[2].posx, close[3].posx) << "seed " << seed;

        const std::vector<SongConfig> apart =
            lumatrek::ConvertOnsets(OnsetsAt({0, 1.0f, 1.25f, 1.5f}), lastBeat, random);
        ASSERT_EQ(apart.size(), 4u);
        // Rows 2 to 4 take the first three values of one pattern, in order.
        const auto& patterns = lumatrek::PositionPatterns();
        const bool consecutive =
            std::any_of(patterns.begin(), patterns.end(), [&](const std::vector<float>& p) {
                return p[0] == apart[1].posx && p[1] == apart[2].posx && p[2] == apart[3].posx;
            });
        EXPECT_TRUE(consecutive) << "seed " << seed << ": " << apart[1].posx << " " << apart[2].posx << " "
                                 << apart[3].posx;
    }
}

TEST(SongConverterTest, LoudnessIsAnEighthOfTheStrengthCappedAndRoundedHalfToEven) {
    const struct {
        float strength;
        float loudness;
    } cases[] = {
        {2.0f, 0.2f},   // 0.25: the half goes down to the even 0.2
        {6.0f, 0.8f},   // 0.75: the half goes up to the even 0.8
        {1.0f, 0.1f},   // 0.125
        {10.0f, 1.0f},  // 1.25 is capped at 1
        {8.0f, 1.0f},  {0.0f, 0.0f},
    };
    for (const auto& each : cases)
        EXPECT_EQ(lumatrek::LoudnessOf(each.strength), each.loudness) << each.strength;

    SongConfig row;
    row.strength = lumatrek::LoudnessOf(2.0f);
    EXPECT_EQ(lumatrek::CsvLine(row), "0,0,11,0,0.2,0");
    row.strength = lumatrek::LoudnessOf(10.0f);
    EXPECT_EQ(lumatrek::CsvLine(row), "0,0,11,0,1,0");
}

TEST(SongConverterTest, FirstRowIsAPlainBlockInTheMiddle) {
    for (const uint64_t seed : kSeeds) {
        engine::Random random(seed);
        std::vector<OnsetInfo> onsets = OnsetsAt({0.7f, 1.0f, 1.3f});
        onsets[0].strength = 7.0f;
        const std::vector<SongConfig> rows = lumatrek::ConvertOnsets(onsets, {0.1f, 100.0f}, random);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], (SongConfig{1, 0.7f, kPlain, 0.0f, 0.9f, 0}));
    }
}

TEST(SongConverterTest, ColourStepsComeFirstThenMovingBlocksThenObstacles) {
    // Four onsets: fewer than a (5 to 10), so segA = 0 and every row past the colour steps moves.
    // With the last beat at 3 s the colour steps fall due at 0.99 s and 1.98 s.
    for (const uint64_t seed : kSeeds) {
        engine::Random random(seed);
        const std::vector<SongConfig> rows =
            lumatrek::ConvertOnsets(OnsetsAt({0.0f, 1.0f, 2.0f, 3.0f}), {3.0f, 120.0f}, random);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0].type, kPlain);
        EXPECT_EQ(rows[1].type, kColourStep);
        EXPECT_EQ(rows[2].type, kColourStep);
        EXPECT_EQ(rows[3].type, kMoving);
        EXPECT_EQ(rows[1].other, 0);
        EXPECT_NE(rows[3].other, 0);
        EXPECT_LE(std::abs(rows[3].other), 4);
    }
}

TEST(SongConverterTest, AFullSongHasTwoColourStepsAndItsMovingBlocksAndObstacles) {
    std::vector<float> times;
    for (int k = 0; k < 300; ++k) times.push_back(0.5f + 0.3f * static_cast<float>(k));
    const BeatInfo lastBeat{times.back(), 100.0f};
    for (const uint64_t seed : kSeeds) {
        engine::Random random(seed);
        const std::vector<SongConfig> rows = lumatrek::ConvertOnsets(OnsetsAt(times), lastBeat, random);
        ASSERT_EQ(rows.size(), times.size());
        std::vector<size_t> colourRows;
        int moving = 0;
        int obstacles = 0;
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].id, static_cast<int32_t>(k + 1));
            EXPECT_EQ(rows[k].time, times[k]);
            if (rows[k].type == kColourStep) colourRows.push_back(k);
            if (rows[k].type == kMoving) {
                ++moving;
                EXPECT_TRUE(rows[k].other != 0 && std::abs(rows[k].other) <= 4) << rows[k].other;
            }
            if (rows[k].type == kObstacle) {
                ++obstacles;
                EXPECT_TRUE(rows[k].other == 1 || rows[k].other == -1) << rows[k].other;
            }
        }
        // The first onsets at or past a third and two thirds of the last beat's time.
        const auto firstFrom = [&](float share) {
            return static_cast<size_t>(
                std::find_if(times.begin(), times.end(),
                             [&](float t) { return t >= lastBeat.timestamp * share; }) -
                times.begin());
        };
        EXPECT_EQ(colourRows, (std::vector<size_t>{firstFrom(0.33f), firstFrom(0.33f * 2)}))
            << "seed " << seed;
        // One moving block ends each of the a stretches of n / a onsets (a from 5 to 10).
        EXPECT_GE(moving, 4);
        EXPECT_LE(moving, 10);
        EXPECT_GT(obstacles, 0);
    }
}

}  // namespace
