// WAV to an audio clip with libsndfile: every sample format the library reads, as interleaved float
// samples at the file's own rate and channel count.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class WavDecoder {
public:
    [[nodiscard]] static Result<std::shared_ptr<AudioClip>> Decode(std::string_view bytes, std::string name);
};

}  // namespace engine
