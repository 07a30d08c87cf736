// Makes small MP3 files for tests with libmp3lame, the LAME tag (encoder delay and padding) included
// so that a gapless decoder gives back exactly the frames that went in.
#pragma once

#include <lame/lame.h>

#include <cmath>
#include <string>
#include <vector>

namespace testsupport {

// A sine tone of `frames` frames; the left channel at 440 Hz, the right (if any) at 660 Hz.
inline std::vector<float> SineFrames(int frames, int channels, int rate) {
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double pitch = c == 0 ? 440.0 : 660.0;
            samples.push_back(static_cast<float>(0.5 * std::sin(2.0 * M_PI * pitch * i / rate)));
        }
    }
    return samples;
}

inline std::string EncodeMp3(const std::vector<float>& interleaved, int channels, int rate) {
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, channels);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, 128);
    lame_set_bWriteVbrTag(lame, 1);
    lame_init_params(lame);
    const int frames = static_cast<int>(interleaved.size()) / channels;
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * frames + 7200) * 2);
    std::vector<float> left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        left[static_cast<size_t>(i)] = interleaved[static_cast<size_t>(i * channels)];
        right[static_cast<size_t>(i)] = interleaved[static_cast<size_t>(i * channels + channels - 1)];
    }
    std::string mp3;
    int written = lame_encode_buffer_ieee_float(lame, left.data(), right.data(), frames, out.data(),
                                                static_cast<int>(out.size()));
    mp3.append(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written));
    written = lame_encode_flush(lame, out.data(), static_cast<int>(out.size()));
    mp3.append(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written));
    // The first frame was a placeholder; the tag now knows the stream's length, delay and padding.
    const size_t tagSize = lame_get_lametag_frame(lame, out.data(), out.size());
    if (tagSize > 0 && tagSize <= mp3.size())
        mp3.replace(0, tagSize, reinterpret_cast<const char*>(out.data()), tagSize);
    lame_close(lame);
    return mp3;
}

}  // namespace testsupport
