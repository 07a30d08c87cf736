// The game's short sound effects, each synthesised from a seed of its own name: UI click, block hit, miss,
// obstacle, diamond, reward coin and the three result-star notes. Peaks sit near -6 dBFS, under the music.
#pragma once

#include <span>
#include <string_view>

#include "content/synth/Renderer.h"

namespace sfx {

struct SoundEffect {
    // The resource name under Audio/.
    std::string_view name;
    // Sample peak after normalising.
    float peak = 0.5f;
    synth::StereoAudio (*render)();
};

[[nodiscard]] std::span<const SoundEffect> SoundEffects();

// The effect's samples, normalised to its peak and faded at the very end.
[[nodiscard]] synth::StereoAudio RenderEffect(const SoundEffect& effect);

}  // namespace sfx
