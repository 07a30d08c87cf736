// Where the mix goes: an output device pulls AudioMixer::Render at the mixer's output rate. A device with
// a thread of its own (a sound card's callback) pulls from there in small buffers; the headless one pulls
// on the main thread once per frame tick, exactly the tick's real time worth of frames.
#pragma once

#include <string>

#include "engine/Result.h"

namespace engine {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts pulling `mixer`, which outlives the device's use of it (until Close).
    [[nodiscard]] virtual Result<void> Open(AudioMixer& mixer) = 0;
    // Stops pulling; once it returns the mixer is not touched again.
    virtual void Close() = 0;
    // Main thread, once per frame tick, with the tick's real time in seconds.
    virtual void FrameTick(double realDelta) = 0;
    // Seconds from a sample leaving the mixer to the listener hearing it (a sound card's buffers).
    [[nodiscard]] virtual double LatencySeconds() const { return 0.0; }
    // Whether anybody hears the mix: a device that does not only moves the mixer on, so songs need no
    // decoding.
    [[nodiscard]] virtual bool Listens() const { return true; }
    // Seconds of sound heard so far by the device's own clock; 0 for a device without one.
    [[nodiscard]] virtual double HeardSeconds() const { return 0.0; }
    // The name the player knows the output by (offsets measured for one device are kept under it).
    [[nodiscard]] virtual std::string Name() const { return {}; }
};

}  // namespace engine
