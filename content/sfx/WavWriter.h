// Encodes stereo samples as 16-bit PCM WAV bytes through libsndfile, kept in memory so the caller can write
// the file in one crash-safe step.
#pragma once

#include <string>

#include "content/synth/Renderer.h"
#include "engine/Result.h"

namespace sfx {

[[nodiscard]] engine::Result<std::string> EncodeWav(const synth::StereoAudio& audio);

}  // namespace sfx
