#include "engine/audio/Mp3Stream.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/Mp3Handle.h"
#include "support/Mp3Frames.h"
#include "support/TestMp3.h"

namespace {

using engine::AudioClip;

std::string Tone(int frames, int channels, int rate) {
    return testsupport::EncodeMp3(testsupport::SineFrames(frames, channels, rate), channels, rate);
}

std::shared_ptr<AudioClip> Opened(const std::string& mp3) {
    engine::Result<std::shared_ptr<AudioClip>> opened = engine::OpenMp3Clip(mp3, "song");
    return opened ? std::move(opened).Value() : nullptr;
}

TEST(Mp3StreamTest, AStreamedClipHasTheWholeDecodesLengthAndSamplesAndSeeksToAnyFrame) {
    const struct {
        int channels;
        int rate;
        int frames;
    } cases[] = {{2, 44100, 44100 * 2 + 5}, {1, 22050, 5000}, {2, 48000, 1152 * 3 + 7}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.channels) + " channels at " + std::to_string(each.rate));
        const std::string mp3 = Tone(each.frames, each.channels, each.rate);
        const engine::Result<engine::DecodedMp3> whole = engine::Mp3Decoder::Decode(mp3, "whole");
        ASSERT_TRUE(whole) << whole.Error();
        const std::shared_ptr<AudioClip> streamed = Opened(mp3);
        ASSERT_NE(streamed, nullptr);
        EXPECT_TRUE(streamed->IsStreamed());
        EXPECT_TRUE(streamed->Samples().empty()) << "nothing is decoded until something reads it";
        EXPECT_EQ(streamed->FrameCount(), static_cast<size_t>(each.frames));
        EXPECT_EQ(streamed->Channels(), each.channels);
        EXPECT_EQ(streamed->SampleRate(), each.rate);
        EXPECT_EQ(streamed->ReadAll(), whole.Value().clip->Samples());
        for (const int64_t frame :
             {int64_t{0}, int64_t{1}, int64_t{1151}, int64_t{2000}, int64_t{each.frames - 3}}) {
            const std::unique_ptr<engine::ClipStream> stream = streamed->OpenStream();
            ASSERT_TRUE(stream->Seek(frame)) << frame;
            std::vector<float> read(3 * static_cast<size_t>(each.channels));
            ASSERT_EQ(stream->Read(read), 3u) << frame;
            // The decoder warms up again before the frame it seeks to, so the samples agree closely, the
            // position exactly.
            for (size_t i = 0; i < read.size(); ++i)
                EXPECT_NEAR(read[i],
                            whole.Value().clip->Samples()[static_cast<size_t>(frame * each.channels) + i],
                            1e-3f)
                    << frame;
        }
    }
}

TEST(Mp3StreamTest, DataThatIsNoMp3OrIsCutShortIsRefusedAsAWholeDecodeRefusesIt) {
    const std::string good = Tone(44100, 2, 44100);
    std::string endless = good;
    size_t tag = endless.find("Info");
    if (tag == std::string::npos) tag = endless.find("Xing");
    ASSERT_NE(tag, std::string::npos);
    endless.replace(tag + 8, 4, "\x7f\xff\xff\xff");
    for (const std::string& bad :
         {std::string(), std::string(5000, '\0'), std::string("<html>404</html>"), std::string(4000, 'x'),
          good.substr(0, good.size() / 2), good.substr(0, good.size() - 100), endless}) {
        const engine::Result<std::shared_ptr<AudioClip>> opened = engine::OpenMp3Clip(bad, "bad");
        ASSERT_FALSE(opened) << bad.size() << " bytes";
        EXPECT_EQ(opened.Error(), engine::Mp3Decoder::Decode(bad, "bad").Error()) << bad.size() << " bytes";
    }
}

// Padding after the tag that ends on the first-frame search's last byte still finds the frame, for the quick
// look and for the stream alike: the stream notices a cut last frame and decodes the whole song (a packaged
// song is opened without the quick look). One byte more and the first frame is not found.
TEST(Mp3StreamTest, TheQuickLookAndTheCutCheckFindTheSameFirstFrameAtTheSearchsEdge) {
    // A minute long, so that the padding is too little of the file to spoil the decoder's length estimate.
    const std::string plain = testsupport::Repeated(Tone(44100, 2, 44100), 60);
    // An ID3v2 tag of 20 bytes in front of the padding.
    const std::string tag = std::string("ID3\x04\x00\x00\x00\x00\x00\x14", 10) + std::string(20, '\0');
    const std::shared_ptr<AudioClip> unpadded = Opened(plain);
    ASSERT_NE(unpadded, nullptr);
    constexpr size_t searched = 64 * 1024;
    for (const size_t padding : {searched - 1, searched}) {
        SCOPED_TRACE(padding);
        const bool inside = padding < searched;
        const std::string whole = tag + std::string(padding, '\0') + plain;
        const std::string cut = whole.substr(0, whole.size() - 100);
        EXPECT_EQ(engine::FirstFrameStart(cut),
                  inside ? std::optional<size_t>(tag.size() + padding) : std::nullopt);
        EXPECT_EQ(engine::LooksLikeMp3(cut), inside);
        if (!inside) continue;
        const engine::Result<std::shared_ptr<AudioClip>> opened = engine::OpenMp3Clip(cut, "cut");
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.Error(), "the MP3 data ends early");
        const std::shared_ptr<AudioClip> song = Opened(whole);
        ASSERT_NE(song, nullptr);
        EXPECT_EQ(song->FrameCount(), unpadded->FrameCount());
    }
}

// Played through a listening output, a streamed song sounds exactly as the same song held in memory: from
// its start, across a loop's seam and after a jump.
TEST(Mp3StreamTest, AVoiceFedAheadMixesAStreamedClipAsTheClipInMemory) {
    const std::string mp3 = Tone(30000, 2, 44100);
    const std::shared_ptr<AudioClip> streamed = Opened(mp3);
    ASSERT_NE(streamed, nullptr);
    const std::shared_ptr<AudioClip> held = engine::Mp3Decoder::Decode(mp3, "held").Value().clip;
    ASSERT_NE(held, nullptr);
    engine::AudioMixer fromStream;
    engine::AudioMixer fromMemory;
    const auto voiceOf = [](engine::AudioMixer& mixer, std::shared_ptr<AudioClip> clip) {
        auto voice = std::make_shared<engine::AudioVoice>();
        voice->Apply({0.5f, 1.25f, true, false});
        voice->SetClip(std::move(clip));
        voice->Play();
        mixer.Add(voice);
        return voice;
    };
    const auto streaming = voiceOf(fromStream, streamed);
    const auto holding = voiceOf(fromMemory, held);
    std::vector<float> heard(2 * 480);
    std::vector<float> expected(heard.size());
    for (int tick = 0; tick < 200; ++tick) {
        if (tick == 120) {
            streaming->SetPlaySeconds(0.2);
            holding->SetPlaySeconds(0.2);
        }
        streaming->Feed(0.1);
        fromStream.Render(heard);
        fromMemory.Render(expected);
        ASSERT_EQ(heard, expected) << "tick " << tick;
    }
    streaming->Stop();
    streaming->Feed(0.1);
    fromStream.Render(heard);
    EXPECT_EQ(heard, std::vector<float>(heard.size(), 0.0f));
}

}  // namespace
