// MP3 to an audio clip with libmpg123: 32-bit float samples, interleaved, at the file's own rate and
// channel count. Gapless: the encoder delay and padding recorded in the file's tag are cut off.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

struct Mp3DecodeResult {
    std::shared_ptr<AudioClip> clip;  // nullptr on failure
    std::string error;
};

class Mp3Decoder {
public:
    [[nodiscard]] static Mp3DecodeResult Decode(std::string_view bytes, std::string name);
};

}  // namespace engine
