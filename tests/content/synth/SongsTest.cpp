// The shipped scores: every catalogue song is there, parses, and fits the length and tempo the game expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"

namespace synth {
namespace {

const std::filesystem::path kSongs = std::filesystem::path(LUMATREK_SOURCE_DIR) / "content" / "songs";

TEST(SongsTest, EveryCatalogueSongHasAScore) {
    for (int id = 1081; id <= 1092; ++id) {
        EXPECT_TRUE(std::filesystem::exists(kSongs / (std::to_string(id) + ".score"))) << id;
    }
}

TEST(SongsTest, ScoresParseAndLastOneToTwoAndAHalfMinutes) {
    std::set<double> tempos;
    for (const auto& entry : std::filesystem::directory_iterator(kSongs)) {
        if (entry.path().extension() != ".score") continue;
        const ParseResult parsed = ParseScoreFile(entry.path());
        ASSERT_TRUE(parsed.Ok()) << parsed.Describe(entry.path().string());
        const double seconds = BuildSequence(*parsed.score).endSeconds;
        EXPECT_GE(seconds, 60.0) << entry.path();
        EXPECT_LE(seconds, 150.0) << entry.path();
        EXPECT_GE(parsed.score->tempo, 80.0) << entry.path();
        EXPECT_LE(parsed.score->tempo, 170.0) << entry.path();
        tempos.insert(parsed.score->tempo);
    }
    // Each song its own pace, from slow to fast.
    ASSERT_GE(tempos.size(), 12u);
    EXPECT_LE(*tempos.begin(), 90.0);
    EXPECT_GE(*tempos.rbegin(), 160.0);
}

}  // namespace
}  // namespace synth
