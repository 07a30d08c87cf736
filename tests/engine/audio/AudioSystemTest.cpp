/*
 * Checks how the audio system loads clips from resource files and how it starts its output. The
 * loading tests write WAV or MP3 bytes into a scratch folder that serves as the resource root,
 * load them by a path without extension, and compare the clip or the error text. The output tests
 * tick an engine and read the mixer's rate and rendered frame count, with log messages captured to
 * see what was reported. The output opens at the first tick, so settings and devices have to be in
 * place before it.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/TestMp3.h"

namespace {

enum class WavFormat { Pcm16, Float32 };

// Appends the lowest byte first, whatever the byte order of the machine: 22050 is 0x5622 and is
// written as 22 56. At most four bytes may be asked for, since a larger shift would exceed the
// 32-bit value.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A canonical RIFF WAV file, written by hand so that the reader is checked against the format, not itself.
std::string WavBytes(const std::vector<float>& interleaved, int channels, int rate, WavFormat format) {
    const int bytesPerSample = format == WavFormat::Pcm16 ? 2 : 4;
    std::string data;
    for (float value : interleaved) {
        if (format == WavFormat::Pcm16) {
            // Samples must lie within -1 to 1 to fit 16 bits. The step through int16_t gives
            // negative values their two's complement form: -0.5 becomes -16384 and is stored as
            // 0xC000.
            PutLittleEndian(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value * 32767.0f))),
                            2);
        } else {
            uint32_t bits = 0;
            // Copies the float's bit pattern unchanged, which is why the Float32 case can demand
            // exact equality.
            std::memcpy(&bits, &value, sizeof bits);
            PutLittleEndian(data, bits, 4);
        }
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out its own eight leading bytes, so it is the 44-byte header less 8,
    // plus the samples.
    PutLittleEndian(wav, static_cast<uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    // The size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes. The format code
    // after it is 1 for integer PCM and 3 for IEEE float.
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, format == WavFormat::Pcm16 ? 1 : 3, 2);
    PutLittleEndian(wav, static_cast<uint32_t>(channels), 2);
    PutLittleEndian(wav, static_cast<uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame, then bits per sample. Mono Pcm16 at 22050 Hz gives
    // 44100, 2 and 16.
    PutLittleEndian(wav, static_cast<uint32_t>(rate * channels * bytesPerSample), 4);
    PutLittleEndian(wav, static_cast<uint32_t>(channels * bytesPerSample), 2);
    PutLittleEndian(wav, static_cast<uint32_t>(8 * bytesPerSample), 2);
    wav += "data";
    // The sample data has an even length in both formats, so the padding byte RIFF requires after
    // an odd chunk is never needed.
    PutLittleEndian(wav, static_cast<uint32_t>(data.size()), 4);
    return wav + data;
}

// Matches a whole logged error, not a part of one, so callers must spell out the full text.
bool Logged(const testsupport::LogCapture& capture, const std::string& error) {
    return std::find(capture.errors.begin(), capture.errors.end(), error) != capture.errors.end();
}

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() { engine.GetResources().SetRoot(folder.Path()); }

    void WriteResource(const std::string& file, const std::string& bytes) {
        testsupport::WriteFile(folder.Path() / file, bytes);
    }

    // Member order matters: the folder outlives the engine that reads from it, and the capture and
    // the audio reference are both built from the engine.
    testsupport::ScratchFolder folder;
    engine::Engine engine;
    testsupport::LogCapture capture{engine.GetLog()};
    engine::AudioSystem& audio = engine.GetAudio();
};

TEST_F(AudioSystemTest, LoadsWavResourcesAsFloatSamples) {
    const struct {
        WavFormat format;
        int channels;
        int rate;
        int frames;
        // Rounding to 16 bits shifts a sample by up to half a step of 1/32767, about 0.000015,
        // which 1e-4 covers. Float samples must come back unchanged.
        float tolerance;
    } cases[] = {
        {WavFormat::Pcm16, 1, 22050, 2205, 1e-4f},
        {WavFormat::Pcm16, 2, 44100, 1000, 1e-4f},
        {WavFormat::Float32, 2, 48000, 4801, 0.0f},
    };
    int index = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.channels) + " channels at " + std::to_string(each.rate));
        const std::vector<float> input = testsupport::SineFrames(each.frames, each.channels, each.rate);
        // A new path for each case, because a loaded clip is kept under its path and would be
        // returned again.
        const std::string path = "Audio/Tone" + std::to_string(index++);
        WriteResource(path + ".wav", WavBytes(input, each.channels, each.rate, each.format));
        const engine::Result<std::shared_ptr<engine::AudioClip>> loaded = audio.LoadClip(path);
        ASSERT_TRUE(loaded) << loaded.Error();
        const engine::AudioClip& clip = *loaded.Value();
        EXPECT_EQ(clip.Name(), path);
        EXPECT_EQ(clip.Channels(), each.channels);
        EXPECT_EQ(clip.SampleRate(), each.rate);
        ASSERT_EQ(clip.FrameCount(), static_cast<size_t>(each.frames));
        // The odd stride lands on both channels of a stereo clip in turn while checking only a
        // sample of the data.
        for (size_t i = 0; i < input.size(); i += 97)
            EXPECT_NEAR(clip.Samples()[i], input[i], each.tolerance) << i;
    }
}

TEST_F(AudioSystemTest, FallsBackToMp3AndPrefersWavWhenBothExist) {
    const std::vector<float> tone = testsupport::SineFrames(4410, 1, 44100);
    WriteResource("Audio/Song.mp3", testsupport::EncodeMp3(tone, 1, 44100));
    const auto mp3 = audio.LoadClip("Audio/Song");
    ASSERT_TRUE(mp3) << mp3.Error();
    EXPECT_EQ(mp3.Value()->SampleRate(), 44100);
    EXPECT_EQ(mp3.Value()->FrameCount(), 4410u);

    WriteResource("Audio/Both.mp3", testsupport::EncodeMp3(tone, 1, 44100));
    // The two files differ in rate, so 8000 rather than 44100 below proves that the WAV was the
    // one read.
    WriteResource("Audio/Both.wav",
                  WavBytes(testsupport::SineFrames(100, 2, 8000), 2, 8000, WavFormat::Pcm16));
    const auto both = audio.LoadClip("Audio/Both");
    ASSERT_TRUE(both) << both.Error();
    EXPECT_EQ(both.Value()->SampleRate(), 8000);
}

TEST_F(AudioSystemTest, AClipIsDecodedOncePerPath) {
    WriteResource("Audio/Click.wav", WavBytes(std::vector<float>(64, 0.5f), 1, 48000, WavFormat::Float32));
    const auto first = audio.LoadClip("Audio/Click");
    ASSERT_TRUE(first) << first.Error();
    // With the file gone, the second load can only succeed from the clip already kept, and it must
    // be the same object.
    std::filesystem::remove(folder.Path() / "Audio/Click.wav");
    const auto again = audio.LoadClip("Audio/Click");
    ASSERT_TRUE(again) << again.Error();
    EXPECT_EQ(again.Value(), first.Value());
}

TEST_F(AudioSystemTest, MissingOrDamagedResourcesGiveAClearErrorAndAreNotKept) {
    const std::string good = WavBytes(testsupport::SineFrames(1000, 2, 22050), 2, 22050, WavFormat::Pcm16);
    std::string noChannels = good;
    // Byte 22 is the low byte of the channel count: 12 bytes of RIFF header, 8 of chunk header and
    // 2 of format code come before it. The high byte is already zero.
    noChannels[22] = 0;
    // The whole file has 44 + 4000 bytes. Thirty bytes end inside the format fields, while half of
    // it, 2022 bytes, keeps the header intact and loses samples, hence the different error.
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"not audio", std::string(500, 'x'), "the WAV data cannot be read"},
        {"empty", std::string(), "the WAV data cannot be read"},
        {"cut in the header", good.substr(0, 30), "the WAV data cannot be read"},
        {"cut in the samples", good.substr(0, good.size() / 2), "the WAV data ends early"},
        {"no channels", noChannels, "the WAV data cannot be read"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        WriteResource("Audio/Bad.wav", each.bytes);
        const auto loaded = audio.LoadClip("Audio/Bad");
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.Error().find(each.error), std::string::npos) << loaded.Error();
        EXPECT_NE(loaded.Error().find("Bad.wav"), std::string::npos) << loaded.Error();
    }
    const auto missing = audio.LoadClip("Audio/Nothing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), "there is no sound resource (.wav or .mp3) Audio/Nothing");
    // A path that climbs out of the resource root is refused.
    EXPECT_FALSE(audio.LoadClip("../outside"));
    // A failure is not remembered: the mended file loads.
    WriteResource("Audio/Bad.wav", good);
    EXPECT_TRUE(audio.LoadClip("Audio/Bad"));
}

TEST(AudioSystemSettingsTest, TheOutputRateComesFromTheSettingsAtTheFirstTick) {
    const struct {
        int setting;
        int rate;
        bool refused;
    } cases[] = {{44100, 44100, false}, {96000, 96000, false}, {1000, 48000, true}, {0, 48000, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.setting);
        engine::Engine engine;
        testsupport::LogCapture capture{engine.GetLog()};
        engine.GetSettings().Set("audio.sampleRate", each.setting);
        // Nothing is open before the first tick, so the setting made above still counts.
        EXPECT_FALSE(engine.GetAudio().IsOpen());
        engine.Tick(0.5);
        EXPECT_TRUE(engine.GetAudio().IsOpen());
        EXPECT_EQ(engine.GetAudio().Mixer().OutputRate(), each.rate);
        EXPECT_EQ(engine.GetAudio().Mixer().RenderedFrames(), each.rate / 2);
        // Compared with the flag both ways: a refused rate must be logged, and an accepted one
        // must not be.
        EXPECT_EQ(
            Logged(capture, "audio.sampleRate must lie within 8000 to 192000, so the mix runs at 48000: " +
                                std::to_string(each.setting)),
            each.refused);
    }
}

// An output that cannot start, as a sound card that is missing or busy.
class UnavailableDevice final : public engine::AudioDevice {
public:
    engine::Result<void> Open(engine::AudioMixer&) override { return engine::Failure("no sound card"); }
    void Close() override {}
    // Does nothing, so frames rendered in the test below cannot have been driven by this device.
    void FrameTick(double) override {}
};

TEST_F(AudioSystemTest, ADeviceThatCannotOpenLeavesTheMixRunning) {
    // Succeeds although the device cannot open, since opening waits for the first tick.
    ASSERT_TRUE(audio.SetDevice(std::make_unique<UnavailableDevice>()));
    engine.Tick(0.1);
    EXPECT_TRUE(
        Logged(capture, "the audio device cannot be opened, so the mix runs without sound: no sound card"));
    EXPECT_EQ(audio.Mixer().RenderedFrames(), 4800);

    // Now that the output is open, a new device is tried at once and its failure goes back to the
    // caller.
    const engine::Result<void> refused = audio.SetDevice(std::make_unique<UnavailableDevice>());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error(), "no sound card");
    engine.Tick(0.1);
    EXPECT_EQ(audio.Mixer().RenderedFrames(), 9600) << "the device that ran goes on";
}

}  // namespace
