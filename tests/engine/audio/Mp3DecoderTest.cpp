/*
 * Checks MP3 decoding against songs encoded on the spot from sine tones. Whole decodes must return
 * the encoded frame count, channels and rate, and damaged data must give an error. A decode done
 * in slices is advanced until it reports that it is finished, and only then is its result taken
 * and compared with the whole decode. The last test covers the quick look that tells MP3 bytes
 * from others without producing a clip.
 */
#include "engine/audio/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestMp3.h"

namespace {

// The frame counts do not fill whole MP3 frames, which hold 1152 samples per channel at 44100 and
// 48000 Hz and 576 at 22050 Hz. The encoder therefore has to pad, and 1152 * 3 + 7 must come back
// as 3463, not 4608.
TEST(Mp3DecoderTest, DecodesExactlyTheEncodedFramesWithChannelsAndRate) {
    const struct {
        int channels;
        int rate;
        int frames;
    } cases[] = {{2, 44100, 44100}, {1, 22050, 5000}, {2, 48000, 1152 * 3 + 7}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.channels) + " channels at " + std::to_string(each.rate));
        const std::vector<float> input = testsupport::SineFrames(each.frames, each.channels, each.rate);
        const engine::Result<engine::DecodedMp3> result =
            engine::Mp3Decoder::Decode(testsupport::EncodeMp3(input, each.channels, each.rate), "1090");
        ASSERT_TRUE(result) << result.Error();
        EXPECT_EQ(result.Value().clip->Name(), "1090");
        EXPECT_EQ(result.Value().clip->Channels(), each.channels);
        EXPECT_EQ(result.Value().clip->SampleRate(), each.rate);
        // Gapless: no encoder delay in front, no padding behind.
        EXPECT_EQ(result.Value().clip->FrameCount(), static_cast<size_t>(each.frames));
        const std::vector<float>& samples = result.Value().clip->Samples();
        // MP3 is lossy, so the loudness is compared within a tolerance instead of sample by
        // sample.
        const float peak = *std::max_element(samples.begin(), samples.end());
        EXPECT_NEAR(peak, 0.5f, 0.05f);
        // The tone starts at once: the first milliseconds are not silence.
        const auto head = std::max_element(samples.begin(), samples.begin() + 200 * each.channels);
        // Samples are interleaved, so the 200 frames searched are scaled by the channel count.
        // They span about 4.5 ms at 44100 Hz.
        EXPECT_GT(*head, 0.2f);
    }
}

TEST(Mp3DecoderTest, DataThatIsNoMp3GivesAnErrorAndNoClip) {
    const std::string good = testsupport::EncodeMp3(testsupport::SineFrames(4410, 1, 44100), 1, 44100);
    for (const std::string& bad :
         {std::string(), std::string(5000, '\0'), std::string("<html>404</html>"), std::string(1000, 'x')}) {
        const engine::Result<engine::DecodedMp3> result = engine::Mp3Decoder::Decode(bad, "bad");
        EXPECT_FALSE(result);
        // A failure must also carry a message, whose wording is left open here.
        EXPECT_FALSE(result.Error().empty());
    }
    // A file cut short is shorter than its tag says: damaged, not a shorter song.
    const engine::Result<engine::DecodedMp3> cut =
        engine::Mp3Decoder::Decode(good.substr(0, good.size() / 2), "cut");
    EXPECT_FALSE(cut);
    EXPECT_EQ(cut.Error(), "the MP3 data ends early");
}

TEST(Mp3DecoderTest, ATagClaimingAnEndlessSongIsDamagedDataNotAnAllocation) {
    std::string file = testsupport::EncodeMp3(testsupport::SineFrames(4410, 1, 44100), 1, 44100);
    // The frame count follows the tag's name and its four flag bytes.
    size_t tag = file.find("Info");
    // The tag goes by either name; encoders commonly write Info for constant and Xing for variable
    // bitrate.
    if (tag == std::string::npos) tag = file.find("Xing");
    // Has to stop the test: npos + 8 would wrap round to 7 and the replacement would overwrite the
    // start of the file.
    ASSERT_NE(tag, std::string::npos);
    // Stored with the highest byte first, the count becomes 2147483647 MP3 frames, far more than
    // the data holds. The decode must end with an error instead of reserving memory for that many.
    file.replace(tag + 8, 4, "\x7f\xff\xff\xff");
    const engine::Result<engine::DecodedMp3> result = engine::Mp3Decoder::Decode(file, "endless");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Error(), "the MP3 data ends early");
}

TEST(Mp3DecoderTest, ADecodeInSlicesGivesTheSameClipAsAWholeOne) {
    const std::string mp3 =
        testsupport::EncodeMp3(testsupport::SineFrames(44100 * 3 + 17, 2, 44100), 2, 44100);
    const engine::Result<engine::DecodedMp3> whole = engine::Mp3Decoder::Decode(mp3, "whole");
    ASSERT_TRUE(whole) << whole.Error();
    engine::Mp3Decoding sliced(mp3, "sliced");
    EXPECT_EQ(sliced.Progress(), 0.0f);
    float progress = 0.0f;
    int slices = 0;
    // Advance returns true once the decode is finished, so the loop body sees only unfinished
    // states, in which progress may stand still but not fall.
    while (!sliced.Advance(0.25)) {
        EXPECT_GE(sliced.Progress(), progress);
        progress = sliced.Progress();
        EXPECT_NEAR(sliced.ExpectedSeconds(), 3.0, 0.01) << "the tag tells the length";
        ++slices;
    }
    // At least five calls left work over, so the decode really was split up.
    EXPECT_GT(slices, 4);
    const engine::Result<engine::DecodedMp3> result = sliced.TakeResult();
    ASSERT_TRUE(result) << result.Error();
    // Exact equality, because decoder state must carry over from slice to slice without a seam.
    EXPECT_EQ(result.Value().clip->Samples(), whole.Value().clip->Samples());
}

TEST(Mp3DecoderTest, OnlyBytesThatStartAsAnMp3LookLikeOne) {
    const std::string mp3 = testsupport::EncodeMp3(testsupport::SineFrames(4410, 1, 44100), 1, 44100);
    // An ID3v2 tag of 20 bytes in front.
    const std::string tagged =
        std::string("ID3\x04\x00\x00\x00\x00\x00\x14", 10) + std::string(20, '\0') + mp3;
    // The tag's header is 10 bytes and its last byte, 0x14, announces the 20 that follow, so the
    // first 30 bytes of the tagged file are all tag. The lone sync word starts like a frame header
    // but has no further frame behind it, which is not enough.
    const struct {
        const char* what;
        std::string bytes;
        bool mp3;
    } cases[] = {
        {"an MP3", mp3, true},
        {"an MP3 behind its tag", tagged, true},
        {"nothing", "", false},
        {"text", "<html>404</html>", false},
        {"a tag and no audio", tagged.substr(0, 30), false},
        {"one lone sync word", std::string("\xff\xfb\x90\x00", 4) + std::string(1000, 'x'), false},
        {"a wave file", "RIFF\x24\x08\x00\x00WAVEfmt " + std::string(2000, '\x01'), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(engine::LooksLikeMp3(each.bytes), each.mp3);
    }
}

}  // namespace
