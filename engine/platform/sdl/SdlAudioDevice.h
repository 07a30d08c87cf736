// The sound card: an SDL audio device whose own thread pulls the mixer in small buffers (about 10 ms).
// It keeps count of what it has handed over and when, so the desktop loop can tell where the listener is.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // `bufferFrames` per pull of the device's thread.
    explicit SdlAudioDevice(int bufferFrames = 512) : requestedFrames(bufferFrames) {}
    ~SdlAudioDevice() override;

    [[nodiscard]] Result<void> Open(AudioMixer& mixer) override;
    void Close() override;
    // The device's thread pulls on its own.
    void FrameTick(double) override {}

    // How long a sample takes from the mixer to the speaker: the buffers the device holds.
    [[nodiscard]] double LatencySeconds() const override;
    // Seconds of the mix heard so far: handed over, less what is still in the device's buffers, plus the
    // time since the last pull. Negative until the first buffers have played.
    [[nodiscard]] double HeardSeconds() const override;
    [[nodiscard]] bool IsOpen() const { return device != 0; }
    // The default output's name where the sound driver tells it, else the driver's.
    [[nodiscard]] std::string Name() const override { return name; }

private:
    static void Pull(void* self, uint8_t* stream, int length);

    int requestedFrames;
    uint32_t device = 0;
    AudioMixer* mixer = nullptr;
    int rate = 0;
    int bufferFrames = 0;
    std::string name;
    std::atomic<int64_t> handedFrames{0};
    std::atomic<uint64_t> lastPullCounter{0};
};

}  // namespace engine
