// A song as a streamed clip: the MP3's bytes are kept and only measured at once (every frame header read,
// nothing decoded), so a song nobody listens to costs no decoding; a listening output decodes it as it
// plays, gapless and with seeking to any frame.
#pragma once

#include <memory>
#include <string>

#include "engine/Result.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// The clip, or the same errors a whole decode gives for data that is no MP3, damaged or cut short.
[[nodiscard]] Result<std::shared_ptr<AudioClip>> OpenMp3Clip(std::string bytes, std::string name);

}  // namespace engine
