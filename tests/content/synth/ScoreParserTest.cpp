/*
 * Checks the text format of scores from both sides. One good score uses the settings and step
 * marks together and is compared field by field with what the parser should store. A table of
 * faulty scores then runs through a single parameterised test, each expected to fail at a given
 * line with a given message. Two last tests cover how an error is worded for the user and what
 * happens when the file cannot be opened.
 */
#include "content/synth/ScoreParser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace synth {
namespace {

constexpr const char* kGoodScore = R"(# a comment line
title Test Song
seed 7
tempo 120
key F# minor
swing 0.1
instrument kick kick pitch=55
instrument lead synth wave=pluck octave=5 chord=3   # trailing comment
section verse 2
kick x...x...|x...x...
lead #4 - . 3+ | 5-! . . .
lead 1 . . . 1 . . .
section chorus 1
kick X...
arrange verse chorus*2 verse
)";

TEST(ScoreParserTest, ReadsEverySettingOfAGoodScore) {
    const ParseResult result = ParseScore(kGoodScore);
    ASSERT_TRUE(result.Ok()) << result.Describe("good");
    const Score& score = *result.score;
    EXPECT_EQ(score.title, "Test Song");
    EXPECT_EQ(score.seed, 7u);
    EXPECT_DOUBLE_EQ(score.tempo, 120.0);
    // Pitch classes count semitones up from C, so F# is 6.
    EXPECT_EQ(score.rootPitchClass, 6);
    // Semitones of the minor scale above its root.
    EXPECT_EQ(score.scale, (std::vector<int>{0, 2, 3, 5, 7, 8, 10}));
    EXPECT_DOUBLE_EQ(score.swing, 0.1);
    ASSERT_EQ(score.instruments.size(), 2u);
    EXPECT_EQ(score.instruments[0].kind, InstrumentKind::Kick);
    EXPECT_DOUBLE_EQ(score.instruments[0].pitch, 55.0);
    EXPECT_EQ(score.instruments[1].wave, Wave::Pluck);
    EXPECT_EQ(score.instruments[1].chord, 3);
    // Holds indices into the sections, with repeats written out: verse is 0, and chorus*2 becomes
    // two entries of 1.
    EXPECT_EQ(score.arrangement, (std::vector<int>{0, 1, 1, 0}));

    const Section& verse = score.sections[0];
    ASSERT_EQ(verse.patterns.size(), 2u);
    EXPECT_EQ(verse.patterns[0].steps.size(), 16u);
    // Two lines of one instrument join into one pattern.
    const std::vector<Step>& lead = verse.patterns[1].steps;
    // Asserted, since the checks below index into the steps.
    ASSERT_EQ(lead.size(), 16u);
    EXPECT_EQ(lead[0].kind, StepKind::Note);
    EXPECT_EQ(lead[0].degree, 4);
    // A '#' before the degree raises it by a semitone.
    EXPECT_EQ(lead[0].accidental, 1);
    // A '-' standing alone holds the previous note; written after a degree, as in "5-!", it lowers
    // the octave.
    EXPECT_EQ(lead[1].kind, StepKind::Hold);
    EXPECT_EQ(lead[2].kind, StepKind::Rest);
    EXPECT_EQ(lead[3].octave, 1);
    EXPECT_EQ(lead[4].octave, -1);
    // The '!' accents the note to full velocity, as the capital X does for a drum in the chorus.
    EXPECT_DOUBLE_EQ(lead[4].velocity, 1.0);
    EXPECT_DOUBLE_EQ(score.sections[1].patterns[0].steps[0].velocity, 1.0);
}

// One faulty text with the line, counted from 1, and a fragment that the message must contain.
struct BadScore {
    const char* name;
    std::string text;
    int line;
    const char* message;
};

// GoogleTest finds this by argument type and prints the name; otherwise it would fall back to
// dumping the object's bytes.
void PrintTo(const BadScore& bad, std::ostream* out) {
    *out << bad.name;
}

const std::string kHeader = "tempo 100\nkey C major\ninstrument kick kick\ninstrument bass synth\n";

class ScoreParserErrorTest : public testing::TestWithParam<BadScore> {};

TEST_P(ScoreParserErrorTest, ReportsTheLineAndTheFault) {
    const BadScore& bad = GetParam();
    const ParseResult result = ParseScore(bad.text);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.line, bad.line) << result.error.message;
    EXPECT_NE(result.error.message.find(bad.message), std::string::npos) << result.error.message;
}

// The line reported depends on the kind of fault. A bad token is reported where it stands, and an
// empty section at its own heading, even though the fault shows only later. Something missing from
// the whole score is reported one past the last line: NoArrangement has six lines and expects 7.
// Blank lines count, which puts UnknownArrangedSection at 8. In PatternDoesNotFit, three steps
// cannot fill a bar of 16 evenly. The lambda names each test after its case, so names must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ScoreParserErrorTest,
    testing::Values(
        BadScore{"UnknownDirective", "tempo 100\nvolume 3\n", 2, "unknown directive 'volume'"},
        BadScore{"TempoOutOfRange", "tempo 900\n", 1, "tempo must be"},
        BadScore{"UnknownScale", "key C bluesy\n", 1, "unknown scale"},
        BadScore{"UnknownKeyRoot", "key H major\n", 1, "unknown key root"},
        BadScore{"UnknownSetting", "instrument lead synth loud=3\n", 1, "unknown instrument setting 'loud'"},
        BadScore{"DuplicateInstrument", kHeader + "instrument bass synth\n", 5, "declared twice"},
        BadScore{"UndeclaredInstrument", kHeader + "section a 1\nkick x...\nlead 1 . . .\narrange a\n", 7,
                 "'lead' is not a declared instrument"},
        BadScore{"BadDrumStep", kHeader + "section a 1\nkick x..y\narrange a\n", 6, "bad drum step 'y'"},
        BadScore{"BadNote", kHeader + "section a 1\nbass 1 . q .\narrange a\n", 6, "bad note 'q'"},
        BadScore{"HoldAfterRest", kHeader + "section a 1\nbass 1 . - .\narrange a\n", 6, "hold '-'"},
        BadScore{"PatternDoesNotFit", kHeader + "section a 1\nkick x...\nbass 1 . .\narrange a\n", 7,
                 "does not divide section 'a'"},
        BadScore{"EmptySection", kHeader + "section a 1\nsection b 1\nkick x...\narrange a b\n", 5,
                 "no patterns"},
        BadScore{"UnknownArrangedSection", kHeader + "section a 1\nkick x...\n\narrange a b\n", 8,
                 "unknown section 'b'"},
        BadScore{"NoArrangement", kHeader + "section a 1\nkick x...\n", 7, "no 'arrange' line"},
        BadScore{"NoKey", "tempo 100\ninstrument kick kick\nsection a 1\nkick x...\narrange a\n", 6,
                 "no 'key' line"}),
    [](const testing::TestParamInfo<BadScore>& info) { return info.param.name; });

TEST(ScoreParserTest, NamesTheFileAndLineOfAnError) {
    const ParseResult result = ParseScore("tempo 100\n\nkey C nowhere\n");
    EXPECT_EQ(result.Describe("songs/9.score"), "songs/9.score:3: unknown scale 'nowhere'");
}

TEST(ScoreParserTest, MissingFileIsAnErrorNotACrash) {
    // The failure comes back in the result like a syntax error, so callers need one check for
    // both.
    const ParseResult result = ParseScoreFile("/nonexistent/nothing.score");
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.message.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace synth
