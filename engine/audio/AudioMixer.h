// Renders every live voice into one interleaved float stereo stream at a fixed output rate. The output
// device pulls it, from its own thread on the desktop or once per frame tick headless; one small lock
// guards the voice list, so a pull never meets a voice half added or removed. A soft limiter after the
// sum keeps every sample under full scale: a burst of effects over loud music is turned down, never
// clipped, while a sum below its knee (a song on its own) passes untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int defaultOutputRate = 48000;
    static constexpr int outputChannels = 2;
    // Output rates the mixer accepts.
    static constexpr int minOutputRate = 8000;
    static constexpr int maxOutputRate = 192000;

    explicit AudioMixer(int outputRate = defaultOutputRate);

    [[nodiscard]] int OutputRate() const;
    // Rates outside minOutputRate..maxOutputRate are refused (false).
    [[nodiscard]] bool SetOutputRate(int rate);

    // Main thread: a voice plays from Add until Remove.
    void Add(std::shared_ptr<AudioVoice> voice);
    void Remove(const AudioVoice& voice);
    [[nodiscard]] size_t VoiceCount() const;

    // Any thread: fills `stereo` (left, right, left, ...; an odd last value is left silent) with the next
    // stretch of the mix and moves every voice on by that many frames.
    void Render(std::span<float> stereo);
    // Any thread: moves every voice on by `frames` as Render would, without mixing (no one listens).
    void Advance(int64_t frames);
    // Output frames rendered so far.
    [[nodiscard]] int64_t RenderedFrames() const;

private:
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<AudioVoice>> voices;
    int outputRate;
    int64_t renderedFrames = 0;
    // How far the limiter turns the sum down (gain = 1 - cut): set at once on a peak, then let go slowly.
    float limiterCut = 0.0f;
};

}  // namespace engine
