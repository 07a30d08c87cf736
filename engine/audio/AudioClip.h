// Audio as a clip: its channel count, sample rate and length, with the interleaved float samples either
// held in memory (short sounds) or decoded as a stream while it plays (songs), so that a song costs its
// encoded bytes until something listens to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

// One reading of a streamed clip, on the main thread only.
class ClipStream {
public:
    virtual ~ClipStream() = default;
    // Fills whole frames of `interleaved` from the current position on; the frames given, 0 at the end.
    [[nodiscard]] virtual size_t Read(std::span<float> interleaved) = 0;
    // Moves to `frame` (0 .. the clip's frame count); false when the stream cannot.
    [[nodiscard]] virtual bool Seek(int64_t frame) = 0;
};

class AudioClip final : public Object {
public:
    using StreamOpener = std::function<std::unique_ptr<ClipStream>()>;

    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
        : name(std::move(name)),
          samples(std::move(samples)),
          channels(channels),
          sampleRate(sampleRate),
          frames(channels > 0 ? this->samples.size() / static_cast<size_t>(channels) : 0) {}
    // A streamed clip of `frames` frames; `open` gives a new reading from its start each time.
    AudioClip(std::string name, StreamOpener open, size_t frames, int channels, int sampleRate)
        : name(std::move(name)),
          open(std::move(open)),
          channels(channels),
          sampleRate(sampleRate),
          frames(frames) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    // The samples of a clip held in memory; empty for a streamed one.
    [[nodiscard]] const std::vector<float>& Samples() const { return samples; }
    [[nodiscard]] bool IsStreamed() const { return static_cast<bool>(open); }
    // A new reading of a streamed clip from its start; nullptr for one held in memory.
    [[nodiscard]] std::unique_ptr<ClipStream> OpenStream() const { return open ? open() : nullptr; }
    // Every sample, decoding a streamed clip whole.
    [[nodiscard]] std::vector<float> ReadAll() const;
    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] int SampleRate() const { return sampleRate; }
    [[nodiscard]] size_t FrameCount() const { return frames; }
    [[nodiscard]] float LengthSeconds() const {
        return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0.0f;
    }

private:
    std::string name;
    std::vector<float> samples;
    StreamOpener open;
    int channels;
    int sampleRate;
    size_t frames;
};

// The clip itself when it is held in memory; a streamed one decoded whole into a clip that is.
[[nodiscard]] std::shared_ptr<const AudioClip> HeldInMemory(std::shared_ptr<const AudioClip> clip);

}  // namespace engine
