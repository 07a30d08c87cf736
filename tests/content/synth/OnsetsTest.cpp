/*
 * Checks the list of onset times that is derived from a score and its sequence. Most tests parse a
 * small inline score, build the sequence and compare onset times with step positions worked out by
 * hand, offset by the lead-in. The merging test fills in the notes directly instead, because it
 * needs times a few milliseconds apart.
 */
#include "content/synth/Onsets.h"

#include <gtest/gtest.h>

#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"

namespace synth {
namespace {

// 120 bpm, 16 steps a bar: a step is 0.125 s, a bar 2 s.
Score Parse(const std::string& body) {
    // The body follows five fixed lines and must complete a valid score. Kick, hat and lead take
    // instrument indices 0 to 2, so one declared in the body gets 3.
    const ParseResult result = ParseScore(
        "tempo 120\nkey A minor\ninstrument kick kick\ninstrument hat hat\ninstrument lead synth\n" + body);
    EXPECT_TRUE(result.Ok()) << result.Describe("inline");
    return *result.score;
}

TEST(OnsetsTest, OnsetsFallOnTheScoresSteps) {
    // Patterns repeat until the section is full. The lead has 8 steps with notes on 2 and 6, so it
    // sounds at 0.25 and 0.75 s, then again 1 s later. The hat's step 3 falls at 0.375 s of the
    // second bar, hence 2.375.
    const Score score = Parse(
        "section a 1\nkick x.......x.......\nlead . . 1 - - . 5 .\nsection b 1\nhat ...x\narrange a b\n");
    const std::vector<Onset> onsets = CollectOnsets(score, BuildSequence(score));
    const std::vector<std::pair<double, std::string>> expected = {
        {0.0, "kick"},  {0.25, "lead"}, {0.75, "lead"}, {1.0, "kick"},  {1.25, "lead"},
        {1.75, "lead"}, {2.375, "hat"}, {2.875, "hat"}, {3.375, "hat"}, {3.875, "hat"}};
    ASSERT_EQ(onsets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(onsets[i].time, kLeadInSeconds + expected[i].first, 1e-9) << i;
        EXPECT_EQ(onsets[i].voices, expected[i].second) << i;
    }
}

TEST(OnsetsTest, HeldStepsLengthenTheNoteAndChordsMakeOneOnset) {
    const Score score = Parse("instrument keys synth chord=3\nsection a 1\nkeys 1 - - .\narrange a\n");
    const Sequence sequence = BuildSequence(score);
    // Four steps repeat four times in the bar, and each time the chord adds three notes: 4 * 3 =
    // 12.
    ASSERT_EQ(sequence.notes.size(), 12u);
    // The note and its two holds span three steps, 0.375 s, which the instrument's gate then
    // scales.
    EXPECT_NEAR(sequence.notes[0].length, 3 * 0.125 * score.instruments[3].gate, 1e-9);
    // A minor triad on A4: A, C, E.
    EXPECT_EQ(sequence.notes[0].midi, 69);
    EXPECT_EQ(sequence.notes[1].midi, 72);
    EXPECT_EQ(sequence.notes[2].midi, 76);
    EXPECT_EQ(CollectOnsets(score, sequence).size(), 4u);
}

TEST(OnsetsTest, SwingDelaysOnlyTheOffSteps) {
    const Score score = Parse("swing 0.4\nsection a 1\nhat xx..\narrange a\n");
    const std::vector<Onset> onsets = CollectOnsets(score, BuildSequence(score));
    ASSERT_GE(onsets.size(), 2u);
    EXPECT_NEAR(onsets[0].time, kLeadInSeconds, 1e-9);
    // Step 1 comes 0.4 of a step late, at 0.175 s instead of 0.125.
    EXPECT_NEAR(onsets[1].time, kLeadInSeconds + 0.125 * 1.4, 1e-9);
}

TEST(OnsetsTest, HumanisedOnsetsStayNearTheGridAndRepeatForTheSameSeed) {
    const Score score = Parse("seed 3\nhumanize time=4\nsection a 4\nhat x.x.\narrange a\n");
    const std::vector<Onset> first = CollectOnsets(score, BuildSequence(score));
    const std::vector<Onset> second = CollectOnsets(score, BuildSequence(score));
    // Two hits per four-step pattern make 8 a bar, 32 over four bars, each 0.25 s after the last.
    ASSERT_EQ(first.size(), 32u);
    bool moved = false;
    for (size_t i = 0; i < first.size(); ++i) {
        const double grid = kLeadInSeconds + i * 0.25;
        // The score gives the spread in milliseconds, so time=4 allows 0.004 s either way.
        EXPECT_NEAR(first[i].time, grid, 0.004 + 1e-9);
        EXPECT_DOUBLE_EQ(first[i].time, second[i].time);
        // Without this, a sequencer that ignored the setting would pass the two checks above.
        moved = moved || first[i].time != grid;
    }
    EXPECT_TRUE(moved);
}

TEST(OnsetsTest, MergesOnsetsCloserThanTenMilliseconds) {
    Score score;
    score.instruments = {Instrument{.name = "kick"}, Instrument{.name = "bass"}};
    Sequence sequence;
    // The notes at 1.004 and 1.0099 lie within 10 ms of 1.000 and join it, and the repeated kick
    // is named once. The note at 1.011 is 11 ms from that start, so it opens a new group although
    // its neighbour is 1.1 ms away.
    for (const auto& [time, instrument] :
         std::vector<std::pair<double, int>>{{1.000, 0}, {1.004, 1}, {1.0099, 0}, {1.011, 1}, {1.030, 0}}) {
        sequence.notes.push_back(NoteEvent{.time = time, .instrument = instrument});
    }
    const std::vector<Onset> onsets = CollectOnsets(score, sequence);
    ASSERT_EQ(onsets.size(), 3u);
    EXPECT_EQ(onsets[0].voices, "kick+bass");
    // Grouping is against the first onset of a group, so a chain of close notes cannot drift.
    EXPECT_DOUBLE_EQ(onsets[1].time, 1.011);
    EXPECT_EQ(OnsetsCsv(onsets), "time,voices\n1.0000,kick+bass\n1.0110,bass\n1.0300,kick\n");
}

}  // namespace
}  // namespace synth
