/*
 * Loads and caches sound clips, keeps the list of live sources and connects the mixer to an output
 * device. The device is opened at the first FrameTick, not at construction, so one set before then
 * is simply swapped in. Each tick pushes the sources' settings and feeds their streams before
 * ticking the device, so a device that pulls during its tick mixes with fresh values.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/log/Log.h"
#include "engine/platform/headless/HeadlessAudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"

namespace engine {

// The headless device stands in from the start, so `device` is never null.
AudioSystem::AudioSystem(Resources& resources, const Settings& settings, Log& log)
    : resources(resources), settings(settings), log(log), device(std::make_unique<HeadlessAudioDevice>()) {}

AudioSystem::~AudioSystem() {
    // Closing stops the pulls before the mixer goes away. Sources still listed lose their pointer
    // here, so their later Leave does not call into a destroyed system.
    if (open) device->Close();
    for (AudioSource* source : sources) source->system = nullptr;
}

Result<std::shared_ptr<AudioClip>> AudioSystem::LoadClip(std::string_view resourcePath) {
    // Callers naming the same path share one clip. Only successes are stored, so a path that
    // failed is tried again on the next call.
    if (const auto cached = clips.find(resourcePath); cached != clips.end()) return cached->second;
    const std::string name(resourcePath);
    // When both formats exist under one path, the .wav wins.
    const bool wav = resources.Exists(resourcePath, "wav");
    if (!wav && !resources.Exists(resourcePath, "mp3"))
        return Failure("there is no sound resource (.wav or .mp3) " + name);
    const Result<std::string> bytes = resources.LoadBytes(resourcePath, wav ? "wav" : "mp3");
    if (!bytes) return Failure(bytes.Error());
    std::shared_ptr<AudioClip> clip;
    if (wav) {
        Result<std::shared_ptr<AudioClip>> decoded = WavDecoder::Decode(bytes.Value(), name);
        if (!decoded) return Failure(decoded.Error() + ": " + resources.FileOf(resourcePath, "wav").string());
        clip = std::move(decoded).Value();
    } else {
        Result<DecodedMp3> decoded = Mp3Decoder::Decode(bytes.Value(), name);
        if (!decoded) return Failure(decoded.Error() + ": " + resources.FileOf(resourcePath, "mp3").string());
        clip = std::move(decoded.Value().clip);
    }
    clips.emplace(name, clip);
    return clip;
}

Result<void> AudioSystem::SetDevice(std::unique_ptr<AudioDevice> replacement) {
    if (!replacement) return Failure("no audio device was given");
    if (!open) {
        device = std::move(replacement);
        return Result<void>::Success();
    }
    // The old device is closed first, so that two never pull the mixer at once. If the new one
    // fails to open, the old one is reopened and stays in place, and the caller gets the new one's
    // error either way.
    device->Close();
    if (Result<void> opened = replacement->Open(mixer); !opened) {
        if (const Result<void> back = device->Open(mixer); !back)
            log.Error("the audio device cannot reopen: " + back.Error());
        return opened;
    }
    device = std::move(replacement);
    return Result<void>::Success();
}

void AudioSystem::OpenDevice() {
    // Set before the attempt, whatever its outcome, so later ticks do not come back here; a failed
    // open is settled below with the headless device.
    open = true;
    const int rate = settings.GetInt("audio.sampleRate", AudioMixer::defaultOutputRate);
    // A refused rate leaves the mixer unchanged, so the default is set explicitly: a setting of
    // 4000 is logged and the mix runs at 48000.
    if (!mixer.SetOutputRate(rate)) {
        log.Error("audio.sampleRate must lie within " + std::to_string(AudioMixer::minOutputRate) + " to " +
                  std::to_string(AudioMixer::maxOutputRate) + ", so the mix runs at " +
                  std::to_string(AudioMixer::defaultOutputRate) + ": " + std::to_string(rate));
        (void)mixer.SetOutputRate(AudioMixer::defaultOutputRate);
    }
    if (const Result<void> opened = device->Open(mixer); !opened) {
        // Positions and the ends of clips still advance, so the game goes on in step with the clock.
        log.Error("the audio device cannot be opened, so the mix runs without sound: " + opened.Error());
        device = std::make_unique<HeadlessAudioDevice>();
        (void)device->Open(mixer);
    }
}

void AudioSystem::FrameTick(double realDelta) {
    if (!open) OpenDevice();
    for (AudioSource* source : sources) {
        source->PushSettings();
        source->Feed();
    }
    device->FrameTick(realDelta);
}

void AudioSystem::Attach(AudioSource& source) {
    // Attaching twice has no effect. The list holds plain pointers, so a source must detach before
    // it dies; its voice is shared with the mixer.
    if (std::find(sources.begin(), sources.end(), &source) != sources.end()) return;
    sources.push_back(&source);
    mixer.Add(source.voice);
}

void AudioSystem::Detach(AudioSource& source) {
    std::erase(sources, &source);
    mixer.Remove(*source.voice);
}

}  // namespace engine
