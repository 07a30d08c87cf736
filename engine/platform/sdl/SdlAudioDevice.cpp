#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <span>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/sdl/QuietStandardError.h"
#include "engine/platform/sdl/SdlSubsystems.h"

namespace engine {

namespace {

std::string DefaultOutputName() {
    char* named = nullptr;
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(&named, &spec, 0) == 0 && named != nullptr) {
        std::string name = named;
        SDL_free(named);
        return name;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : "";
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

Result<void> SdlAudioDevice::Open(AudioMixer& target) {
    Close();
    const QuietStandardError quiet;
    if (Result<void> started = StartSdlSubsystem(SDL_INIT_AUDIO); !started) return started;
    SDL_AudioSpec wanted{};
    wanted.freq = target.OutputRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::outputChannels;
    wanted.samples = static_cast<Uint16>(std::clamp(requestedFrames, 64, 8192));
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The mixer's format and rate are kept exactly (SDL converts if the card differs); the buffer may change.
    mixer = &target;
    rate = target.OutputRate();
    handedFrames = 0;
    lastPullCounter = 0;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        mixer = nullptr;
        StopSdlSubsystem(SDL_INIT_AUDIO);
        return Failure(std::string("no sound device: ") + SDL_GetError());
    }
    bufferFrames = obtained.samples;
    name = DefaultOutputName();
    SDL_PauseAudioDevice(device, 0);
    return {};
}

void SdlAudioDevice::Close() {
    if (device == 0) return;
    // Once closed the device's thread has ended, so the mixer is never touched again.
    SDL_CloseAudioDevice(device);
    device = 0;
    mixer = nullptr;
    StopSdlSubsystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pull(void* self, uint8_t* stream, int length) {
    auto& owner = *static_cast<SdlAudioDevice*>(self);
    const std::span<float> samples(reinterpret_cast<float*>(stream),
                                   static_cast<size_t>(length) / sizeof(float));
    owner.mixer->Render(samples);
    owner.handedFrames.fetch_add(static_cast<int64_t>(samples.size() / AudioMixer::outputChannels));
    owner.lastPullCounter = SDL_GetPerformanceCounter();
}

double SdlAudioDevice::LatencySeconds() const {
    // The buffer just filled waits behind the one playing.
    return rate > 0 ? 2.0 * bufferFrames / rate : 0.0;
}

double SdlAudioDevice::HeardSeconds() const {
    if (rate <= 0) return 0.0;
    const uint64_t last = lastPullCounter;
    const double handed = static_cast<double>(handedFrames.load()) / rate;
    const double sincePull = last == 0 ? 0.0
                                       : static_cast<double>(SDL_GetPerformanceCounter() - last) /
                                             static_cast<double>(SDL_GetPerformanceFrequency());
    // Between pulls the heard position moves on with the clock, never past what was handed over.
    return handed - LatencySeconds() + std::min(sincePull, static_cast<double>(bufferFrames) / rate);
}

}  // namespace engine
