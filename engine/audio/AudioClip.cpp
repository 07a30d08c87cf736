/*
 * Turns a clip of either kind into plain samples: ReadAll drains a fresh stream, and HeldInMemory
 * wraps the result in a new clip.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::vector<float> AudioClip::ReadAll() const {
    const std::unique_ptr<ClipStream> stream = OpenStream();
    if (!stream) return samples;
    std::vector<float> all(frames * static_cast<size_t>(channels));
    size_t filled = 0;
    while (filled < all.size()) {
        const size_t read = stream->Read(std::span<float>(all).subspan(filled));
        if (read == 0) break;
        // Read counts frames but `filled` counts samples: 100 stereo frames move it on by 200.
        filled += read * static_cast<size_t>(channels);
    }
    // A stream that ends early gives a shorter result instead of trailing silence.
    all.resize(filled);
    return all;
}

std::shared_ptr<const AudioClip> HeldInMemory(std::shared_ptr<const AudioClip> clip) {
    if (!clip || !clip->IsStreamed()) return clip;
    return std::make_shared<const AudioClip>(clip->Name(), clip->ReadAll(), clip->Channels(),
                                             clip->SampleRate());
}

}  // namespace engine
