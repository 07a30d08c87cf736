/*
 * Takes one short score through the whole chain of parsing, sequencing, rendering and MP3
 * encoding, then checks both ends of it. The suite runs the chain once and shares the results,
 * which the tests read without changing; tests that need a different or second run parse the score
 * again. The checks cover the level of the render, repeatable bytes, the header of the first
 * frame, and a decode through the engine that must keep the length and the time of the first
 * onset.
 */
#include "content/synth/Mp3Writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "content/synth/Onsets.h"
#include "content/synth/Renderer.h"
#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"
#include "engine/audio/Mp3Decoder.h"

namespace synth {
namespace {

// A short song with every kind of voice, so the render and the encoder see real material.
constexpr const char* kShortScore = R"(seed 11
tempo 120
key D dorian
humanize time=3 velocity=0.1
instrument kick kick
instrument snare snare
instrument hat hat
instrument bass synth wave=saw octave=2 sub=0.3
instrument keys synth wave=fm chord=3 reverb=0.3
instrument lead synth wave=pluck octave=5 delay=0.2
section a 2
kick x...x...x...x...
snare ....x.......x...
hat xxo.
bass 1 . 1 . 5- . 1 . | 4- . 4- . 5- . 7- .
keys 1 . . . . . . . . . . . . . . . | 4- . . . . . . . . . . . . . . .
lead 5 - 3 . 1 . 3 5
arrange a*2
)";

// The left channel of an interleaved stereo clip.
std::vector<float> LeftChannel(const engine::AudioClip& clip) {
    std::vector<float> left;
    const std::vector<float>& samples = clip.Samples();
    // Testing i + 1 takes whole left and right pairs, so a stray last sample would be ignored.
    for (size_t i = 0; i + 1 < samples.size(); i += 2) left.push_back(samples[i]);
    return left;
}

// Returns the buffer's size when nothing exceeds 0.05, a value no real index can have. The
// threshold passes over faint coding noise ahead of the first hit.
size_t FirstLoudSample(const std::vector<float>& samples) {
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 0.05f) return i;
    }
    return samples.size();
}

class Mp3WriterTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, since rendering and encoding are the slow
    // steps. The order is fixed: each stage takes the result of the one before.
    static void SetUpTestSuite() {
        const ParseResult parsed = ParseScore(kShortScore);
        ASSERT_TRUE(parsed.Ok()) << parsed.Describe("short");
        score = *parsed.score;
        sequence = BuildSequence(score);
        audio = Render(score, sequence);
        mp3 = EncodeMp3(audio);
    }

    static inline Score score;
    static inline Sequence sequence;
    static inline StereoAudio audio;
    static inline Mp3Result mp3;
};

TEST_F(Mp3WriterTest, RenderIsNormalisedWithoutClipping) {
    // The cast drops the fraction of a frame, so the expected length has to be computed in the
    // same way as here.
    ASSERT_EQ(audio.Frames(), static_cast<size_t>((sequence.endSeconds + kTailSeconds) * kSampleRate));
    float peak = 0.0f;
    for (size_t i = 0; i < audio.Frames(); ++i)
        peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
    EXPECT_NEAR(peak, kPeakLevel, 1e-4);
}

TEST_F(Mp3WriterTest, SameScoreMakesTheSameBytes) {
    // Starting again from the text puts the parser and sequencer under the same demand as the
    // encoder: nothing in the chain may depend on an earlier run.
    const ParseResult again = ParseScore(kShortScore);
    const Sequence sequenceAgain = BuildSequence(*again.score);
    const Mp3Result mp3Again = EncodeMp3(Render(*again.score, sequenceAgain));
    ASSERT_TRUE(mp3.Ok()) << mp3.error;
    EXPECT_EQ(mp3.bytes, mp3Again.bytes);
    EXPECT_EQ(OnsetsCsv(CollectOnsets(score, sequence)),
              OnsetsCsv(CollectOnsets(*again.score, sequenceAgain)));
}

TEST_F(Mp3WriterTest, AnotherSeedMakesOtherBytes) {
    ParseResult reseeded = ParseScore(kShortScore);
    // The seed is the sole difference, so unequal bytes show that it reaches the sound.
    reseeded.score->seed = 12;
    EXPECT_NE(mp3.bytes, EncodeMp3(Render(*reseeded.score, BuildSequence(*reseeded.score))).bytes);
}

TEST_F(Mp3WriterTest, StartsWithAConstantRateFrameCarryingTheDelayTag) {
    ASSERT_GT(mp3.bytes.size(), 200u);
    // MPEG-1 Layer III sync word, then 128 kbit/s at 44.1 kHz in the header's rate nibbles.
    EXPECT_EQ(mp3.bytes[0], 0xFF);
    // The mask drops the lowest bit, which says whether a checksum follows; 0xFA and 0xFB both
    // pass.
    EXPECT_EQ(mp3.bytes[1] & 0xFE, 0xFA);
    EXPECT_EQ(mp3.bytes[2] >> 4, 0x9);
    EXPECT_EQ((mp3.bytes[2] >> 2) & 0x3, 0x0);
    const std::string head(mp3.bytes.begin(), mp3.bytes.begin() + 200);
    // "Info" is the tag of a constant-rate file, where a variable-rate one has "Xing". The LAME
    // part holds the encoder delay and padding that a gapless decoder trims.
    EXPECT_NE(head.find("Info"), std::string::npos);
    EXPECT_NE(head.find("LAME"), std::string::npos);
}

TEST_F(Mp3WriterTest, GaplessDecodeKeepsLengthAndOnsetTimes) {
    const engine::Result<engine::DecodedMp3> decoded = engine::Mp3Decoder::Decode(
        std::string_view(reinterpret_cast<const char*>(mp3.bytes.data()), mp3.bytes.size()), "short");
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded.Value().clip->SampleRate(), kSampleRate);
    EXPECT_EQ(decoded.Value().clip->Channels(), 2);
    const std::vector<float> left = LeftChannel(*decoded.Value().clip);
    // MP3 stores whole frames of 1152 samples and adds a delay in front, so the lengths agree only
    // if both ends were trimmed.
    EXPECT_EQ(left.size(), audio.Frames());
    // The first loud sample of the decode is where the render has it, and where the ground truth says.
    const size_t decodedStart = FirstLoudSample(left);
    const size_t renderedStart = FirstLoudSample(audio.left);
    // Converted to double first, because subtracting unsigned indices would wrap if the decode
    // came out early. The limit is 2 ms, about 88 samples at 44.1 kHz.
    EXPECT_LE(std::abs(static_cast<double>(decodedStart) - static_cast<double>(renderedStart)),
              0.002 * kSampleRate);
    const double firstOnset = CollectOnsets(score, sequence).front().time;
    // Wider than the limit above, as a hit needs a moment after its onset to rise past the
    // loudness threshold.
    EXPECT_NEAR(static_cast<double>(decodedStart) / kSampleRate, firstOnset, 0.005);
    float peak = 0.0f;
    for (const float sample : left) peak = std::max(peak, std::abs(sample));
    // Lossy coding can overshoot the peak of the render, so the decoded level is checked
    // separately.
    EXPECT_LT(peak, 1.0f);
}

}  // namespace
}  // namespace synth
