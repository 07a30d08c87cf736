/*
 * Runs the song analyser on music whose onsets or tempo are known and checks what it hears. Songs
 * are rendered from scores, encoded to MP3 and decoded again, so the analyser gets audio that went
 * through a real codec; rolls and silence are built directly as samples. Each test constructs an
 * analyser on a clip, advances it to the end in one go or in slices, and only then takes the
 * result. Further tests cover other sample rates and options that cannot run.
 */
#include "src/tools/SongAnalyser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "content/synth/Mp3Writer.h"
#include "content/synth/Renderer.h"
#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"
#include "engine/audio/Mp3Decoder.h"
#include "src/tools/OnsetEvaluation.h"
#include "support/ShortSong.h"

namespace {

using lumatrek::AnalyserOptions;
using lumatrek::MusicAnalysis;
using lumatrek::SongAnalyser;

// Rendering and encoding the short song is done once for the suite and shared through a static
// pointer, because gtest builds a new fixture object for each test. Tests only read the song, so
// their order does not matter.
class SongAnalyserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { song = new testsupport::ShortSong(testsupport::RenderShortSong()); }
    static void TearDownTestSuite() {
        delete song;
        // Reset so that a later set-up of the suite starts from null and not from a deleted song.
        song = nullptr;
    }

    // Decodes again on each call, so tests share the MP3 bytes but not the clip. Value() is taken
    // unchecked: the song has to be decodable.
    static std::shared_ptr<engine::AudioClip> DecodedSong() {
        return engine::Mp3Decoder::Decode(song->mp3, "short").Value().clip;
    }

    static inline testsupport::ShortSong* song = nullptr;
};

TEST_F(SongAnalyserTest, FindsTheSynthesisedOnsetsOfADecodedSong) {
    ASSERT_FALSE(song->onsets.empty());
    const std::shared_ptr<engine::AudioClip> clip = DecodedSong();
    ASSERT_NE(clip, nullptr);
    SongAnalyser analyser(clip, AnalyserOptions{});
    analyser.AdvanceToEnd();
    const engine::Result<MusicAnalysis> result = analyser.TakeResult();
    ASSERT_TRUE(result) << result.Error();
    const MusicAnalysis& analysis = result.Value();

    std::vector<double> detected;
    for (const lumatrek::OnsetInfo& onset : analysis.onsets) detected.push_back(onset.timestamp);
    // Time order is asserted first, since a score over unordered times would say little about the
    // detection.
    ASSERT_TRUE(std::is_sorted(detected.begin(), detected.end()));
    const lumatrek::OnsetScore score = lumatrek::EvaluateOnsets(detected, song->onsets);
    // F is twice the matches over detected plus true: 95 matches of 100 detected and 110 true give
    // 190 / 210 = 0.905 and pass, 90 matches give 0.857 and fail.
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
    // Advance returns false while work is left, and each such slice must have raised Progress, the
    // first one above 0. Once it returns true, Progress has to be exactly 1.
    while (!sliced.Advance(0.37)) {
        EXPECT_GT(sliced.Progress(), progress);
        progress = sliced.Progress();
    }
    EXPECT_EQ(sliced.Progress(), 1.0f);
    const MusicAnalysis a = whole.TakeResult().Value();
    const MusicAnalysis b = sliced.TakeResult().Value();
    ASSERT_EQ(a.onsets.size(), b.onsets.size());
    // Compared exactly, without a tolerance: where a slice ends must not change any of the
    // arithmetic behind a timestamp.
    for (size_t i = 0; i < a.onsets.size(); ++i) EXPECT_EQ(a.onsets[i].timestamp, b.onsets[i].timestamp);
    EXPECT_EQ(a.beats.size(), b.beats.size());
}

// The same music at another rate, by linear interpolation (after averaging neighbours when going down, so
// nothing above the new rate's half folds back).
std::shared_ptr<engine::AudioClip> Resampled(const engine::AudioClip& clip, int rate) {
    const auto channels = static_cast<size_t>(clip.Channels());
    const std::vector<float>& source = clip.Samples();
    // Source frames per new frame: 44100 to 22050 gives 2, 44100 to 48000 gives 0.91875.
    const double step = static_cast<double>(clip.SampleRate()) / rate;
    // One frame is dropped at the end because each new frame also reads source frames after its
    // own position. With 1000 source frames and a step of 2 there are 499 new ones; the last sits
    // at 996 and reads up to 998.
    const auto frames = static_cast<size_t>(static_cast<double>(clip.FrameCount()) / step) - 1;
    std::vector<float> samples(frames * channels);
    for (size_t f = 0; f < frames; ++f) {
        const double at = static_cast<double>(f) * step;
        // The position splits into a whole frame and the share of the way to the next one, which
        // weighs the two neighbours below.
        const auto left = static_cast<size_t>(at);
        const auto share = static_cast<float>(at - static_cast<double>(left));
        for (size_t c = 0; c < channels; ++c) {
            const auto sample = [&](size_t frame) {
                const float here = source[frame * channels + c];
                // Samples are interleaved, so the next frame of the same channel lies channels
                // entries further on. At a step of 2, new frame 3 sits at 6.0 and becomes the mean
                // of source frames 6 and 7.
                return step > 1.0 ? 0.5f * (here + source[(frame + 1) * channels + c]) : here;
            };
            samples[f * channels + c] = sample(left) * (1.0f - share) + sample(left + 1) * share;
        }
    }
    return std::make_shared<engine::AudioClip>("resampled", std::move(samples), clip.Channels(), rate);
}

// A fast roll: a short noise hit every 35 ms, the same sound made at any rate. Hits this close together
// stay apart only while the analyser's frames keep their length in time: frames of a fixed number of
// samples are twice as long at 22.05 kHz and merge them.
std::shared_ptr<engine::AudioClip> Roll(int rate) {
    constexpr double kSeconds = 4.0;
    constexpr double kSpacing = 0.035;
    constexpr double kDecay = 0.01;
    const auto frames = static_cast<size_t>(kSeconds * rate);
    std::vector<float> samples(frames, 0.0f);
    // The fixed seed makes the roll the same in every run.
    std::minstd_rand noise(7);
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    for (size_t f = 0; f < frames; ++f) {
        // Seconds since the latest hit began; it falls back to 0 every 35 ms, which makes about
        // 114 hits in 4 seconds.
        const double since = std::fmod(static_cast<double>(f) / rate, kSpacing);
        // The envelope starts at 0.5 and has dropped to about 3 percent of that (e to the -3.5)
        // when the next hit comes, so each hit stands out from the tail of the last.
        samples[f] = 0.5f * spread(noise) * static_cast<float>(std::exp(-since / kDecay));
    }
    return std::make_shared<engine::AudioClip>("roll", std::move(samples), 1, rate);
}

// Takes the result unchecked, so the clip must be one the analyser accepts.
size_t OnsetCount(std::shared_ptr<engine::AudioClip> clip) {
    SongAnalyser analyser(std::move(clip), AnalyserOptions{});
    analyser.AdvanceToEnd();
    return analyser.TakeResult().Value().onsets.size();
}

// A file made at 22.05 or 48 kHz holds the same music as one at 44.1 kHz: the analyser hears about as many
// onsets in each, so the level and its difficulty do not depend on how the file was made.
TEST_F(SongAnalyserTest, TheSameSongAtAnotherSampleRateGivesAsManyOnsets) {
    // This local hides the fixture's static song of the same name for the rest of the test.
    const std::shared_ptr<engine::AudioClip> song = DecodedSong();
    // The cases treat 44100 as the song's own rate and hand the clip back unchanged there, so the
    // baseline count holds only if this is true.
    ASSERT_EQ(song->SampleRate(), 44100);
    const struct {
        const char* what;
        std::function<std::shared_ptr<engine::AudioClip>(int)> at;
    } cases[] = {
        {"song", [&](int rate) { return rate == 44100 ? song : Resampled(*song, rate); }},
        {"roll", Roll},
    };
    for (const auto& each : cases) {
        const auto count = static_cast<double>(OnsetCount(each.at(44100)));
        // With too few onsets the 5 percent below would allow less than one onset of difference;
        // at 20 it allows exactly one.
        ASSERT_GT(count, 20.0) << each.what;
        for (const int rate : {22050, 48000}) {
            const auto at = static_cast<double>(OnsetCount(each.at(rate)));
            EXPECT_NEAR(at, count, count * 0.05) << each.what << " at " << rate;
        }
    }
}

TEST_F(SongAnalyserTest, RefusesOptionsThatCannotRun) {
    // Each case starts from the defaults and spoils one setting, so the refusal can be put down to
    // that setting. The tempo case sets the fastest to 1.5 times the slowest, short of the factor
    // 2 that makes an octave.
    const struct {
        const char* what;
        void (*spoil)(AnalyserOptions&);
    } cases[] = {
        {"window not a power of two", [](AnalyserOptions& o) { o.windowSize = 1000; }},
        {"hop over the window", [](AnalyserOptions& o) { o.hopSize = 2048; }},
        {"no bands", [](AnalyserOptions& o) { o.bandCount = 0; }},
        {"falling band range", [](AnalyserOptions& o) { o.highestHz = o.lowestHz; }},
        {"no rise lag", [](AnalyserOptions& o) { o.riseLagHops = 0; }},
        {"negative recent stretch", [](AnalyserOptions& o) { o.recentMs = -1.0f; }},
        {"negative peak window", [](AnalyserOptions& o) { o.peakMs = -1.0f; }},
        {"tempo range under an octave", [](AnalyserOptions& o) { o.fastestBpm = 1.5f * o.slowestBpm; }},
    };
    for (const auto& each : cases) {
        AnalyserOptions options;
        each.spoil(options);
        const engine::Result<void> usable = options.Check();
        EXPECT_FALSE(usable) << each.what;
        SongAnalyser analyser(DecodedSong(), options);
        // An analyser given unusable options is done from the start, so a caller that loops until
        // it is done still ends. The reason comes out of TakeResult and contains the text Check
        // gives.
        EXPECT_TRUE(analyser.IsDone()) << each.what;
        const engine::Result<MusicAnalysis> result = analyser.TakeResult();
        EXPECT_FALSE(result) << each.what;
        EXPECT_NE(result.Error().find(usable.Error()), std::string::npos) << result.Error();
    }
    // The untouched defaults must pass, otherwise the refusals above would prove nothing.
    EXPECT_TRUE(AnalyserOptions{}.Check());
}

// The tempo decides the level's half-beat rule, so reading half or double the tempo changes the level:
// probe songs with a plain beat, slow, fast and in triplets, read their score's tempo.
TEST(SongAnalyserTempoTest, ProbeSongsReadTheirScoresTempo) {
    const struct {
        const char* score;
        double bpm;
    } cases[] = {
        {"p070-triplet", 70.0}, {"p100-swung", 100.0}, {"p140-straight", 140.0}, {"p180-triplet", 180.0}};
    for (const auto& each : cases) {
        const synth::ParseResult parsed = synth::ParseScoreFile(
            std::string(LUMATREK_SOURCE_DIR) + "/content/songs/probe/" + each.score + ".score");
        ASSERT_TRUE(parsed.Ok()) << each.score;
        // Guards the table itself: if a score file's tempo is edited, the test stops here and does
        // not blame the analyser.
        ASSERT_EQ(parsed.score->tempo, each.bpm) << each.score;
        const synth::Mp3Result mp3 =
            synth::EncodeMp3(synth::Render(*parsed.score, synth::BuildSequence(*parsed.score)));
        ASSERT_TRUE(mp3.Ok()) << each.score;
        const std::string bytes(mp3.bytes.begin(), mp3.bytes.end());
        SongAnalyser analyser(engine::Mp3Decoder::Decode(bytes, each.score).Value().clip, AnalyserOptions{});
        analyser.AdvanceToEnd();
        const MusicAnalysis analysis = analyser.TakeResult().Value();
        // The spacing below is taken from the first two beats, so there must be at least two.
        ASSERT_GT(analysis.beats.size(), 1u) << each.score;
        // Two percent of 140 allows 137.2 to 142.8, so a reading of 70 or 280 fails clearly.
        EXPECT_NEAR(analysis.beats.back().bpm, each.bpm, each.bpm * 0.02) << each.score;
        const double spacing = analysis.beats[1].timestamp - analysis.beats[0].timestamp;
        // Stricter than the check on bpm: at 140 a beat lasts 0.4286 s, and 2 ms is under half a
        // percent of it.
        EXPECT_NEAR(spacing, 60.0 / each.bpm, 0.002) << each.score;
    }
}

// Silence has no onsets and no beats: what the added-song library reports as a song without rhythm.
TEST(SongAnalyserTempoTest, SilenceGivesNeitherOnsetsNorBeats) {
    // 30 seconds of stereo at 44100 Hz, so the vector holds 44100 * 2 * 30 = 2,646,000 zeros.
    const auto silence =
        std::make_shared<engine::AudioClip>("silence", std::vector<float>(44100 * 2 * 30, 0.0f), 2, 44100);
    SongAnalyser analyser(silence, AnalyserOptions{});
    analyser.AdvanceToEnd();
    const engine::Result<MusicAnalysis> result = analyser.TakeResult();
    // Silence is a successful analysis with empty lists, not an error, so callers have to check
    // for emptiness themselves.
    ASSERT_TRUE(result) << result.Error();
    const MusicAnalysis& analysis = result.Value();
    EXPECT_TRUE(analysis.onsets.empty());
    EXPECT_TRUE(analysis.beats.empty());
}

}  // namespace
