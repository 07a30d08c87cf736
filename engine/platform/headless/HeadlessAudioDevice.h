// The output of a run with no sound card: at every frame tick it moves the mixer on by exactly the tick's
// real time worth of frames, carrying the fraction of a frame over to the next tick, so play positions and
// the ends of clips come when they would with a real device. Nobody hears it, so nothing is mixed.
#pragma once

#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice final : public AudioDevice {
public:
    [[nodiscard]] Result<void> Open(AudioMixer& mixer) override;
    void Close() override;
    void FrameTick(double realDelta) override;
    [[nodiscard]] bool Listens() const override { return false; }

    // Frames pulled since Open.
    [[nodiscard]] int64_t PulledFrames() const { return pulledFrames; }

private:
    AudioMixer* mixer = nullptr;
    double owedFrames = 0.0;
    int64_t pulledFrames = 0;
};

}  // namespace engine
