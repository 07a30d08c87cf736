/*
 * Drives audio sources through engine ticks and checks where their play positions land. A tick
 * makes the mixer render the output frames owed for the time passed, and a playing source moves
 * through its clip by the matching share, so positions can be predicted to the sample. The fixture
 * gives each test a fresh engine with one scene object and one source. Clips are silent because
 * the tests look at positions and playing state, not at sound. At 48000 Hz and 90 ticks a second,
 * nine ticks make 4800 output frames, the step behind many of the expected numbers.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

std::shared_ptr<AudioClip> Silence(int frames, int rate, int channels = 1) {
    return std::make_shared<AudioClip>(
        "silence", std::vector<float>(static_cast<size_t>(frames * channels), 0.0f), channels, rate);
}

TEST(AudioSourceHeadlessTest, TheHeadlessPullAdvancesPositionsByExactlyTheTicksRealTime) {
    const struct {
        double fps;
        int outputRate;
        int clipRate;
        int ticks;
    } cases[] = {
        {90, 48000, 48000, 1},  {90, 48000, 48000, 3}, {90, 48000, 48000, 8999},  {90, 48000, 44100, 90},
        {90, 48000, 44100, 91}, {60, 48000, 22050, 7}, {144, 44100, 44100, 1000}, {90, 44100, 48000, 450},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.ticks) + " ticks at " + std::to_string(each.fps) + " fps, clip " +
                     std::to_string(each.clipRate) + " Hz, output " + std::to_string(each.outputRate) +
                     " Hz");
        engine::Engine engine;
        engine.GetSettings().Set("audio.sampleRate", each.outputRate);
        AudioSource& playing = engine.GetScene().Create("Song").Add<AudioSource>();
        // Whole seconds played plus one, so the clip outlasts the ticks and its end never caps the
        // position: 8999 ticks at 90 fps last just under 100 s and get a clip of 100 s.
        const int seconds = each.ticks / static_cast<int>(each.fps) + 1;
        playing.SetClip(Silence(each.clipRate * seconds, each.clipRate));
        playing.Play();
        for (int i = 0; i < each.ticks; ++i) engine.Tick(1.0 / each.fps);
        // Output frames owed: the whole part of ticks * rate / fps; the clip moves on by its rate's share.
        const auto outputFrames =
            static_cast<int64_t>(each.ticks * each.outputRate / static_cast<int64_t>(each.fps));
        EXPECT_EQ(engine.GetAudio().Mixer().RenderedFrames(), outputFrames);
        // Multiplied before dividing, so only the final result is cut to a whole sample. With 91
        // ticks and a 44100 Hz clip, 48533 output frames give 44589 samples.
        EXPECT_EQ(playing.PlaySamples(), outputFrames * each.clipRate / each.outputRate);
    }
}

// A source in a fresh engine, ticked as the game ticks: 90 frames a second unless told otherwise.
class AudioSourceTest : public ::testing::Test {
protected:
    void Tick(int ticks, double fps = 90.0) {
        for (int i = 0; i < ticks; ++i) engine.Tick(1.0 / fps);
    }

    // The engine must be declared before the two references below, since they are initialised from
    // it in this order.
    engine::Engine engine;
    engine::SceneObject& object = engine.GetScene().Create("Audio");
    AudioSource& source = object.Add<AudioSource>();
};

TEST_F(AudioSourceTest, PauseAndResumeKeepThePositionAndStopRewinds) {
    source.SetClip(Silence(48000, 48000));
    source.Play();
    Tick(9);
    EXPECT_EQ(source.PlaySamples(), 4800);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Time that passes during a pause is not made up later: after Resume the next nine ticks add
    // just 4800.
    Tick(30);
    EXPECT_EQ(source.PlaySamples(), 4800);
    source.Resume();
    Tick(9);
    EXPECT_EQ(source.PlaySamples(), 9600);
    EXPECT_FLOAT_EQ(source.PlaySeconds(), 0.2f);
    // Play on a paused source resumes too.
    source.Pause();
    source.Play();
    Tick(9);
    EXPECT_EQ(source.PlaySamples(), 14400);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaySamples(), 0);
    // Resume only wakes a paused source.
    source.Resume();
    Tick(9);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaySamples(), 0);
}

TEST_F(AudioSourceTest, PlayStartsOverOnlyAfterTheClipEnded) {
    source.SetClip(Silence(4800, 48000));
    source.Play();
    Tick(5);
    // Six ticks in total give 3200 samples; had this call started over, the position would be 533.
    source.Play();
    Tick(1);
    EXPECT_EQ(source.PlaySamples(), 3200) << "a second Play goes on where it is";
    // These ticks complete nine, which use up the 4800 samples. The source then stops by itself
    // and its position rests at the clip's end instead of rewinding.
    Tick(3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaySamples(), 4800);
    EXPECT_FLOAT_EQ(source.PlaySeconds(), 0.1f);
    source.Play();
    Tick(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaySamples(), 533);
}

TEST_F(AudioSourceTest, PositionsCanBeSetInSecondsAndSamplesWithinTheClip) {
    source.SetClip(Silence(22050, 22050));
    source.SetPlaySeconds(0.5f);
    EXPECT_EQ(source.PlaySamples(), 11025);
    source.SetPlaySamples(-5);
    EXPECT_EQ(source.PlaySamples(), 0);
    // Out of range positions are clamped to the clip: below zero becomes 0, and past the end
    // becomes the frame count, 22050.
    source.SetPlaySeconds(9.0f);
    EXPECT_EQ(source.PlaySamples(), 22050);
    source.SetPlaySamples(2205);
    EXPECT_FLOAT_EQ(source.PlaySeconds(), 0.1f);
    source.Play();
    Tick(90);
    EXPECT_FLOAT_EQ(source.PlaySeconds(), 1.0f) << "ended at the clip's end";
    // A new clip starts stopped at its beginning.
    source.SetClip(Silence(100, 22050));
    EXPECT_EQ(source.PlaySamples(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotKeepsTheSourcePlayingUntilItEnds) {
    // 0.1 s: 4800 output frames, which nine ticks at 90 fps pull exactly.
    source.PlayOneShot(Silence(4800, 48000));
    EXPECT_TRUE(source.IsPlaying());
    // Eight ticks render 4266 of the 4800 frames, so the one-shot is still sounding.
    Tick(8);
    EXPECT_TRUE(source.IsPlaying());
    Tick(1);
    EXPECT_FALSE(source.IsPlaying());
    // Pitch set after the call still speeds the one-shot up, as the game sets it right after playing.
    source.PlayOneShot(Silence(4800, 48000));
    source.pitch = 1.5f;
    // At pitch 1.5 the 4800 samples last 3200 output frames, which is six ticks instead of nine.
    Tick(6);
    EXPECT_FALSE(source.IsPlaying());
    // Pause holds one-shots too; Stop ends them.
    source.PlayOneShot(Silence(4800, 48000));
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, FieldsChangedBetweenCallsTakeEffectAtTheNextTick) {
    source.SetClip(Silence(48000, 48000));
    source.Play();
    source.mute = true;
    source.pitch = 2.0f;
    Tick(9);
    EXPECT_EQ(source.PlaySamples(), 9600) << "a muted source moves on at its pitch";
    source.looping = true;
    source.SetPlaySamples(47000);
    // Nine ticks at pitch 2 move 9600 samples on from 47000 to 56600, and the loop wraps that at
    // 48000 to 8600.
    Tick(9);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaySamples(), 8600);
}

TEST_F(AudioSourceTest, ASourceIsMixedFromItsCreationUntilItIsDestroyed) {
    engine::AudioMixer& mixer = engine.GetAudio().Mixer();
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    engine::SceneObject& hidden = engine.GetScene().Create("Hidden");
    hidden.SetActiveFlag(false);
    // Holding shared ownership keeps the source readable after its object is destroyed below. The
    // object is made inactive before the source is added, which is what delays the source's voice
    // in the mixer.
    const auto later = std::static_pointer_cast<AudioSource>(hidden.Add<AudioSource>().shared_from_this());
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "not created while its object is inactive";
    hidden.SetActiveFlag(true);
    EXPECT_EQ(mixer.VoiceCount(), 2u);

    later->SetClip(Silence(48000, 48000));
    later->Play();
    Tick(9);
    engine.GetScene().DestroyNow(hidden);
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    // A source still mixed would reach 9600 here.
    Tick(9);
    EXPECT_EQ(later->PlaySamples(), 4800) << "a destroyed source no longer moves on";
}

}  // namespace
