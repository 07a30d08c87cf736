// Decoded audio: interleaved float samples with their channel count and sample rate.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class AudioClip final : public Object {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
        : name(std::move(name)), samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::vector<float>& Samples() const { return samples; }
    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] int SampleRate() const { return sampleRate; }
    [[nodiscard]] size_t FrameCount() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    [[nodiscard]] float LengthSeconds() const {
        return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0.0f;
    }

private:
    std::string name;
    std::vector<float> samples;
    int channels;
    int sampleRate;
};

}  // namespace engine
