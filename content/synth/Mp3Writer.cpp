#include "content/synth/Mp3Writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace synth {
namespace {

constexpr int kChunkFrames = 8192;
// Quality 5 of 0 (best) to 9: fast, and transparent enough at 128 kbit/s for game music.
constexpr int kEncoderQuality = 5;

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}  // namespace

Mp3Result EncodeMp3(const StereoAudio& audio, int kilobitsPerSecond) {
    const std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) return Mp3Result{{}, "the MP3 encoder could not start"};
    lame_set_in_samplerate(lame.get(), audio.sampleRate);
    lame_set_out_samplerate(lame.get(), audio.sampleRate);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kilobitsPerSecond);
    lame_set_quality(lame.get(), kEncoderQuality);
    // The Info frame carries encoder delay and padding; without it players cannot trim the edges.
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) return Mp3Result{{}, "the MP3 encoder rejected its settings"};

    Mp3Result result;
    std::vector<unsigned char> chunk(static_cast<size_t>(1.25 * kChunkFrames + 7200));
    for (size_t start = 0; start < audio.Frames(); start += kChunkFrames) {
        const int frames = static_cast<int>(std::min<size_t>(kChunkFrames, audio.Frames() - start));
        const int written =
            lame_encode_buffer_ieee_float(lame.get(), audio.left.data() + start, audio.right.data() + start,
                                          frames, chunk.data(), static_cast<int>(chunk.size()));
        if (written < 0) return Mp3Result{{}, "the MP3 encoder failed (" + std::to_string(written) + ")"};
        result.bytes.insert(result.bytes.end(), chunk.begin(), chunk.begin() + written);
    }
    const int flushed = lame_encode_flush(lame.get(), chunk.data(), static_cast<int>(chunk.size()));
    if (flushed < 0) return Mp3Result{{}, "the MP3 encoder failed to flush"};
    result.bytes.insert(result.bytes.end(), chunk.begin(), chunk.begin() + flushed);

    // The encoder reserved the first frame for the tag; it can only be filled in once the length is known.
    std::vector<unsigned char> tag(chunk.size());
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > tag.size() || tagSize > result.bytes.size()) {
        return Mp3Result{{}, "the MP3 encoder gave no delay tag"};
    }
    std::copy_n(tag.begin(), tagSize, result.bytes.begin());
    return result;
}

}  // namespace synth
