#include "src/tools/SongAnalyser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Mp3Decoder.h"
#include "src/tools/OnsetEvaluation.h"
#include "support/ShortSong.h"

namespace {

using lumatrek::AnalyserOptions;
using lumatrek::MusicAnalysis;
using lumatrek::SongAnalyser;

class SongAnalyserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { song = new testsupport::ShortSong(testsupport::RenderShortSong()); }
    static void TearDownTestSuite() {
        delete song;
        song = nullptr;
    }

    static std::shared_ptr<engine::AudioClip> DecodedSong() {
        return engine::Mp3Decoder::Decode(song->mp3, "short").clip;
    }

    static inline testsupport::ShortSong* song = nullptr;
};

TEST_F(SongAnalyserTest, FindsTheSynthesisedOnsetsOfADecodedSong) {
    ASSERT_FALSE(song->onsets.empty());
    const std::shared_ptr<engine::AudioClip> clip = DecodedSong();
    ASSERT_NE(clip, nullptr);
    SongAnalyser analyser(clip, AnalyserOptions{});
    analyser.AdvanceToEnd();
    ASSERT_EQ(analyser.Error(), "");
    const MusicAnalysis analysis = analyser.TakeResult();

    std::vector<double> detected;
    for (const lumatrek::OnsetInfo& onset : analysis.onsets) detected.push_back(onset.timestamp);
    ASSERT_TRUE(std::is_sorted(detected.begin(), detected.end()));
    const lumatrek::OnsetScore score = lumatrek::EvaluateOnsets(detected, song->onsets);
    EXPECT_GE(score.FMeasure(), 0.9) << score.matched << " matched of " << score.detected << " detected, "
                                     << score.truth << " true";

    ASSERT_FALSE(analysis.beats.empty());
    EXPECT_GT(analysis.beats.back().bpm, 0.0f);
    // The loudest onsets reach strength 8 (loudness 1), and none goes past it.
    float loudest = 0.0f;
    for (const lumatrek::OnsetInfo& onset : analysis.onsets) {
        EXPECT_GE(onset.strength, 0.0f);
        loudest = std::max(loudest, onset.strength);
    }
    EXPECT_FLOAT_EQ(loudest, 8.0f);
}

TEST_F(SongAnalyserTest, SlicedPassGivesTheSameOnsetsAsOnePass) {
    const std::shared_ptr<engine::AudioClip> clip = DecodedSong();
    SongAnalyser whole(clip, AnalyserOptions{});
    whole.AdvanceToEnd();
    SongAnalyser sliced(clip, AnalyserOptions{});
    float progress = 0.0f;
    while (!sliced.Advance(0.37)) {
        EXPECT_GT(sliced.Progress(), progress);
        progress = sliced.Progress();
    }
    EXPECT_EQ(sliced.Progress(), 1.0f);
    const MusicAnalysis a = whole.TakeResult();
    const MusicAnalysis b = sliced.TakeResult();
    ASSERT_EQ(a.onsets.size(), b.onsets.size());
    for (size_t i = 0; i < a.onsets.size(); ++i) EXPECT_EQ(a.onsets[i].timestamp, b.onsets[i].timestamp);
    EXPECT_EQ(a.beats.size(), b.beats.size());
}

TEST_F(SongAnalyserTest, RefusesOptionsThatCannotRun) {
    const struct {
        const char* what;
        void (*spoil)(AnalyserOptions&);
    } cases[] = {
        {"window not a power of two", [](AnalyserOptions& o) { o.windowSize = 1000; }},
        {"hop over the window", [](AnalyserOptions& o) { o.hopSize = 2048; }},
        {"no bands", [](AnalyserOptions& o) { o.bandCount = 0; }},
        {"falling band range", [](AnalyserOptions& o) { o.highestHz = o.lowestHz; }},
        {"no rise lag", [](AnalyserOptions& o) { o.riseLagHops = 0; }},
        {"negative peak window", [](AnalyserOptions& o) { o.peakMs = -1.0f; }},
        {"tempo range under an octave", [](AnalyserOptions& o) { o.fastestBpm = 1.5f * o.slowestBpm; }},
    };
    for (const auto& each : cases) {
        AnalyserOptions options;
        each.spoil(options);
        EXPECT_NE(options.Problem(), "") << each.what;
        SongAnalyser analyser(DecodedSong(), options);
        EXPECT_TRUE(analyser.IsDone()) << each.what;
        EXPECT_NE(analyser.Error(), "") << each.what;
        const MusicAnalysis analysis = analyser.TakeResult();
        EXPECT_TRUE(analysis.onsets.empty()) << each.what;
        EXPECT_TRUE(analysis.beats.empty()) << each.what;
    }
    EXPECT_EQ(AnalyserOptions{}.Problem(), "");
}

}  // namespace
