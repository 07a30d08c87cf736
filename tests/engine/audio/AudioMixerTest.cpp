/*
 * Plays synthetic clips through the mixer and compares the samples and play positions with values
 * worked out by hand. A test makes a voice with a clip and settings, starts it, then pulls frames
 * as an output device would; pulling is what moves the voices on. Ramps show which clip frame is
 * heard, constants show gain and the moment a clip ends. The last two tests compare mixing with
 * advancing by arithmetic, and pull from a second thread while the voices change.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioVoice;

// A clip whose frame i holds value(i) on every channel (or left and right values for stereo).
std::shared_ptr<AudioClip> Ramp(int frames, int rate, float step, int channels = 1, float rightSign = 1.0f) {
    // The value rises with the frame index, so an output sample tells the position it was read
    // from. A rightSign of -1 makes a swapped or merged channel show up.
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(step * static_cast<float>(i));
        if (channels == 2) samples.push_back(rightSign * step * static_cast<float>(i));
    }
    return std::make_shared<AudioClip>("ramp", std::move(samples), channels, rate);
}

std::shared_ptr<AudioClip> Constant(int frames, int rate, float value) {
    return std::make_shared<AudioClip>("constant", std::vector<float>(static_cast<size_t>(frames), value), 1,
                                       rate);
}

// Settings are given in the order volume, pitch, loop, mute. The voice comes back added to the
// mixer but not started, so a test can still set its position before calling Play.
std::shared_ptr<AudioVoice> Voice(AudioMixer& mixer, std::shared_ptr<AudioClip> clip,
                                  engine::VoiceSettings settings = {}) {
    auto voice = std::make_shared<AudioVoice>();
    voice->Apply(settings);
    voice->SetClip(std::move(clip));
    mixer.Add(voice);
    return voice;
}

std::vector<float> Pull(AudioMixer& mixer, size_t frames) {
    // The output is interleaved stereo whatever the clip's channel count: frame i is at 2 * i on
    // the left and 2 * i + 1 on the right.
    std::vector<float> out(frames * 2);
    mixer.Render(out);
    return out;
}

TEST(AudioMixerTest, SumsTwoSourcesAndAOneShotWithTheirVolumes) {
    const struct {
        const char* name;
        float musicVolume;
        bool musicMute;
        float effectVolume;
        float shotScale;
    } cases[] = {
        {"all at full volume", 1.0f, false, 1.0f, 1.0f},
        {"scaled", 0.5f, false, 0.25f, 0.5f},
        {"music muted", 1.0f, true, 1.0f, 1.0f},
        {"volume above 1 is taken as 1", 3.0f, false, 1.0f, 2.0f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        AudioMixer mixer;
        // Music: stereo ramp, right channel negative. Effect source: a constant, and a one-shot over it.
        const auto music =
            Voice(mixer, Ramp(100, 48000, 0.001f, 2, -1.0f), {each.musicVolume, 1, false, each.musicMute});
        const auto effect = Voice(mixer, Constant(200, 48000, 0.2f), {each.effectVolume, 1, false, false});
        music->Play();
        effect->Play();
        effect->PlayOneShot(Constant(40, 48000, 0.3f), each.shotScale);
        const std::vector<float> out = Pull(mixer, 100);

        // The expected gains clamp at 1, and a one-shot is scaled by its source's volume as well
        // as its own. In the "scaled" case the effect gives 0.25 * 0.2 = 0.05 and the shot 0.25 *
        // 0.5 * 0.3 = 0.0375, so frame 0 is 0.0875.
        const float musicGain = each.musicMute ? 0.0f : std::min(each.musicVolume, 1.0f);
        const float shotGain = each.effectVolume * std::min(each.shotScale, 1.0f);
        // Steps of 13 land on frames 39 and 52, on either side of the one-shot's end at 40.
        for (size_t i = 0; i < 100; i += 13) {
            const float shot = i < 40 ? shotGain * 0.3f : 0.0f;
            const float base = each.effectVolume * 0.2f + shot;
            EXPECT_FLOAT_EQ(out[2 * i], base + musicGain * 0.001f * static_cast<float>(i)) << "left " << i;
            EXPECT_FLOAT_EQ(out[2 * i + 1], base - musicGain * 0.001f * static_cast<float>(i))
                << "right " << i;
        }
        // The one-shot ended after 40 frames; the source still plays its own clip.
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_EQ(effect->PlaySamples(), 100);
    }
}

// A clip lasts clipFrames * outputRate / (clipRate * pitch) output frames, rounded up: 999 frames
// at pitch 2 need 499.5, so 500.
TEST(AudioMixerTest, PitchAndRateRatioDecideWhenAClipEnds) {
    const struct {
        int clipRate;
        float pitch;
        int outputRate;
        int clipFrames;
        int64_t outputFramesToEnd;
    } cases[] = {
        {48000, 1.5f, 48000, 48000, 32000},  // 1 s at pitch 1.5 lasts 2/3 s
        {48000, 1.0f, 48000, 4800, 4800},   {48000, 2.0f, 48000, 999, 500},
        {24000, 1.0f, 48000, 1000, 2000},   {44100, 1.0f, 48000, 44100, 48000},
        {22050, 1.5f, 44100, 22050, 29400}, {48000, 0.5f, 48000, 100, 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.clipRate) + " Hz at pitch " + std::to_string(each.pitch) + " into " +
                     std::to_string(each.outputRate));
        AudioMixer mixer(each.outputRate);
        const auto voice =
            Voice(mixer, Constant(each.clipFrames, each.clipRate, 0.1f), {1, each.pitch, false, false});
        voice->Play();
        // Stops one frame short of the end, so the next pull of two holds the final sounding frame
        // and the first silent one.
        const std::vector<float> head = Pull(mixer, static_cast<size_t>(each.outputFramesToEnd - 1));
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_FLOAT_EQ(head.back(), 0.1f);
        const std::vector<float> last = Pull(mixer, 2);
        // At pitch 0.5 the last output frame reads position 99.5 of 100, past the final clip
        // frame. It must hold that frame's value and not fade towards silence.
        EXPECT_FLOAT_EQ(last[0], 0.1f) << "the last frame still sounds";
        EXPECT_EQ(last[2], 0.0f) << "then silence";
        EXPECT_FALSE(voice->IsPlaying());
        // A finished voice rests at the clip's length, whereas a looping one never reports that
        // value.
        EXPECT_EQ(voice->PlaySamples(), each.clipFrames);
    }
}

// At half the output rate the position moves 0.5 clip frames per output frame, so odd output
// frames fall midway between two ramp values. After 9 frames it stands at 4.5: the sample count
// drops the half, the seconds keep it.
TEST(AudioMixerTest, ResamplingInterpolatesBetweenClipFrames) {
    AudioMixer mixer(48000);
    const auto voice = Voice(mixer, Ramp(100, 24000, 0.01f));
    voice->Play();
    const std::vector<float> out = Pull(mixer, 9);
    for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(out[2 * i], 0.005f * static_cast<float>(i), 1e-6f) << i;
    EXPECT_EQ(voice->PlaySamples(), 4);
    EXPECT_NEAR(voice->PlaySeconds(), 4.5 / 24000, 1e-9);
}

TEST(AudioMixerTest, LoopingWrapsToTheStartAndKeepsPlaying) {
    AudioMixer mixer;
    const auto voice = Voice(mixer, Ramp(100, 48000, 0.001f), {1, 1, true, false});
    voice->Play();
    // 250 frames over a clip of 100 make two full laps and 50 frames more, so the last one read is
    // clip frame 49.
    const std::vector<float> out = Pull(mixer, 250);
    EXPECT_FLOAT_EQ(out[2 * 99], 0.099f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 249], 0.049f);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->PlaySamples(), 50);
    // Exactly one lap ends at the start again, never at the clip's length.
    (void)Pull(mixer, 50);
    EXPECT_EQ(voice->PlaySamples(), 0);
}

TEST(AudioMixerTest, ASongKeepsItsLevelAndABurstOverItStaysUnderFullScale) {
    AudioMixer mixer;
    // A song peaking where the catalogue's loudest does, then a burst of effects over it.
    const auto music = Voice(mixer, Constant(96000, 48000, 0.845f), {1, 1, true, false});
    // The song loops because the test pulls 101,290 frames in all, more than the clip's 96,000.
    music->Play();
    const std::vector<float> alone = Pull(mixer, 480);
    // Compared exactly, since a mix below full scale must pass without any gain applied.
    EXPECT_EQ(*std::max_element(alone.begin(), alone.end()), 0.845f) << "the song alone is not touched";
    // Three shots of 0.9 and three of -0.4 add 1.5 to the song's 0.845. The plain sum of 2.345 has
    // to be brought under 1.
    for (int i = 0; i < 6; ++i) music->PlayOneShot(Constant(4800, 48000, i % 2 == 0 ? 0.9f : -0.4f), 1.0f);
    const std::vector<float> burst = Pull(mixer, 4800);
    const auto [low, high] = std::minmax_element(burst.begin(), burst.end());
    EXPECT_GT(*low, -1.0f);
    EXPECT_LT(*high, 1.0f) << "never at full scale";
    EXPECT_GT(*high, 0.9f) << "turned down softly, not to silence";
    // Long after the burst the music comes through unchanged again.
    (void)Pull(mixer, 96000);
    // Two seconds of output have passed since the burst, enough for the level to recover fully.
    const std::vector<float> after = Pull(mixer, 10);
    EXPECT_FLOAT_EQ(after[0], 0.845f);
}

TEST(AudioMixerTest, PositionsSurviveAChangeOfOutputRate) {
    AudioMixer mixer(48000);
    const auto voice = Voice(mixer, Constant(44100, 44100, 0.1f));
    voice->SetPlaySeconds(0.25f);
    voice->Play();
    (void)Pull(mixer, 4800);
    // The position must be kept in clip time, not in output frames. 4800 frames at 48 kHz took the
    // voice from 0.25 to 0.35 s; at 96 kHz the same 0.1 s needs 9600.
    ASSERT_TRUE(mixer.SetOutputRate(96000));
    (void)Pull(mixer, 0);
    EXPECT_NEAR(voice->PlaySeconds(), 0.35, 1e-9);
    (void)Pull(mixer, 9600);
    EXPECT_NEAR(voice->PlaySeconds(), 0.45, 1e-9);
    // A refused rate leaves the current one in force.
    EXPECT_FALSE(mixer.SetOutputRate(1000));
    EXPECT_EQ(mixer.OutputRate(), 96000);
}

// An output nobody hears moves the voices on by arithmetic; they must land exactly where mixing them would.
TEST(AudioMixerTest, AdvancingWithoutMixingLandsWhereRenderingDoes) {
    // Each case pulls in uneven blocks, since an error in carrying a fractional position from one
    // block to the next would not show in a single pull. The looping cases cross the clip's end
    // several times within one block.
    const struct {
        const char* name;
        int clipFrames;
        int clipRate;
        engine::VoiceSettings settings;
        std::vector<size_t> pulls;
    } cases[] = {
        {"same rate", 48000, 48000, {1, 1, false, false}, {1, 479, 48000}},
        {"44.1 kHz into 48 kHz", 44100, 44100, {1, 1, false, false}, {533, 533, 534, 12000}},
        {"pitch 1.5", 30000, 44100, {1, 1.5f, false, false}, {100, 7, 20000}},
        {"low pitch", 1000, 22050, {1, 0.37f, false, false}, {999, 1001, 3}},
        {"looping past the end many times", 333, 44100, {1, 1.25f, true, false}, {1, 2000, 5000, 17}},
        {"looping fast", 50, 48000, {1, 7.9f, true, false}, {3, 1000}},
        // The clip ends at 960 frames, the short one-shot sounds on to 1050.
        {"ends exactly", 960, 48000, {1, 1, false, false}, {480, 480, 10, 100}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Two mixers get equal voices and differ only in how they are moved on.
        AudioMixer rendered;
        AudioMixer advanced;
        const auto clip = Ramp(each.clipFrames, each.clipRate, 0.0001f);
        const auto heard = Voice(rendered, clip, each.settings);
        const auto unheard = Voice(advanced, clip, each.settings);
        const auto shortShot = Ramp(700, 32000, 0.0001f);
        for (const auto& voice : {heard, unheard}) {
            // One millisecond is 44.1 frames of a 44.1 kHz clip, so those cases ask for a start
            // between two frames.
            voice->SetPlaySeconds(0.001);
            voice->Play();
            voice->PlayOneShot(shortShot, 0.5f);
            voice->PlayOneShot(clip, 0.5f);
        }
        // Compared after each block, so that a difference cannot cancel out by the end. Positions
        // have to agree almost to the last bit, which rules out rounding that builds up
        // differently on the two paths.
        for (const size_t frames : each.pulls) {
            (void)Pull(rendered, frames);
            advanced.Advance(static_cast<int64_t>(frames));
            EXPECT_EQ(unheard->PlaySamples(), heard->PlaySamples());
            EXPECT_DOUBLE_EQ(unheard->PlaySeconds(), heard->PlaySeconds());
            EXPECT_EQ(unheard->IsPlaying(), heard->IsPlaying());
            EXPECT_EQ(advanced.RenderedFrames(), rendered.RenderedFrames());
        }
    }
}

// The main thread restarts, stops, removes and re-adds a voice while another thread renders
// without pause. The assertions catch positions or samples out of range; a thread sanitizer would
// report unguarded access here.
TEST(AudioMixerTest, ADeviceThreadCanPullWhileTheGameChangesSources) {
    AudioMixer mixer;
    const auto clip = Constant(480, 48000, 0.5f);
    const auto voice = Voice(mixer, clip, {1, 1, true, false});
    // Atomic because both threads use it: the main thread sets it and the device loop polls it.
    std::atomic<bool> done = false;
    std::atomic<bool> outOfRange = false;
    std::thread device([&] {
        // 480 stereo frames, exactly one lap of the clip.
        std::vector<float> block(960);
        while (!done) {
            mixer.Render(block);
            // Once set it stays set, so one bad sample in any block is remembered to the end.
            for (float value : block) outOfRange = outOfRange || std::abs(value) > 1.0f;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        voice->Play();
        voice->PlayOneShot(clip, 1.0f);
        const int64_t at = voice->PlaySamples();
        // The device may move the voice at any moment, so the exact position is unknown. A looping
        // clip of 480 frames still has to report 0 to 479.
        EXPECT_TRUE(at >= 0 && at < 480) << at;
        if (i % 3 == 0) voice->Stop();
        // Removed in one round and added back in the next, so the start of that next round also
        // calls Play and PlayOneShot on a voice the mixer does not hold.
        if (i % 7 == 0) mixer.Remove(*voice);
        if (i % 7 == 1) mixer.Add(voice);
    }
    // Must come before the join, or the device loop would never end and the join would wait
    // forever.
    done = true;
    device.join();
    EXPECT_FALSE(outOfRange);
}

}  // namespace
