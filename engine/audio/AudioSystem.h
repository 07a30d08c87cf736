// The engine's sound: the mixer every audio source plays through, the output device that pulls it, and
// the clips of the built-in resources. The device opens at the first frame tick, once start-up has read the
// settings ("audio.sampleRate", 48000 by default); until another is set it is the headless one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource;
class Log;
class Resources;
class Settings;

class AudioSystem {
public:
    AudioSystem(Resources& resources, const Settings& settings, Log& log);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The built-in resource `resourcePath` ("Audio/Shoot2": Audio/Shoot2.wav, else Audio/Shoot2.mp3) as
    // float PCM; loaded once, later calls give the same clip.
    [[nodiscard]] Result<std::shared_ptr<AudioClip>> LoadClip(std::string_view resourcePath);

    [[nodiscard]] AudioMixer& Mixer() { return mixer; }

    // Replaces the output device; once sound runs, the new one opens at once (its failure is returned and
    // the old device keeps playing).
    [[nodiscard]] Result<void> SetDevice(std::unique_ptr<AudioDevice> device);
    [[nodiscard]] bool IsOpen() const { return open; }
    // Whether the output device hears the mix (headless, nothing does).
    [[nodiscard]] bool Listening() const { return device && device->Listens(); }
    // How far ahead of the play position a streamed song is decoded for a listening device.
    static constexpr double streamAheadSeconds = 1.0;
    // The output device's latency: what is mixed now is heard this many seconds later.
    [[nodiscard]] double OutputLatencySeconds() const { return device ? device->LatencySeconds() : 0.0; }
    // Seconds heard by the output device's clock (0 without one). The device may be replaced when it cannot
    // open, so callers ask here instead of keeping the device.
    [[nodiscard]] double HeardSeconds() const { return device ? device->HeardSeconds() : 0.0; }
    [[nodiscard]] std::string DeviceName() const { return device ? device->Name() : std::string(); }

    // The engine calls this at the start of every frame tick: sources hand over their settings and decode
    // their streams ahead, then the device has the tick's real time.
    void FrameTick(double realDelta);

    // Audio sources join the mix while they exist in the scene.
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);

private:
    void OpenDevice();

    Resources& resources;
    const Settings& settings;
    Log& log;
    AudioMixer mixer;
    std::unique_ptr<AudioDevice> device;
    bool open = false;
    std::vector<AudioSource*> sources;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

}  // namespace engine
