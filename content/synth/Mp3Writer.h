// Encodes stereo samples as constant-bit-rate MP3, with the encoder-delay tag that gapless decoders read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/synth/Renderer.h"

namespace synth {

struct Mp3Result {
    std::vector<uint8_t> bytes;
    std::string error;

    [[nodiscard]] bool Ok() const { return error.empty(); }
};

[[nodiscard]] Mp3Result EncodeMp3(const StereoAudio& audio, int kilobitsPerSecond = 128);

}  // namespace synth
