/*
 * Forwards the component's calls to a voice that it shares with the mixer. The audio system adds
 * that voice when the component is created and removes it in Leave. The public fields are plain
 * values that reach the voice only through PushSettings, and starts and seeks of the clip are
 * followed by Feed so that streamed samples are ready before the next pull.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

// The voice exists from construction on, so the calls below work even before the source is
// attached.
AudioSource::AudioSource() : voice(std::make_shared<AudioVoice>()) {}

AudioSource::~AudioSource() {
    Leave();
}

void AudioSource::OnCreated() {
    system = &Engine::Current().GetAudio();
    system->Attach(*this);
}

void AudioSource::OnDestroying() {
    Leave();
}

// Runs from both OnDestroying and the destructor; clearing `system` makes the second call do
// nothing. The audio system clears it too when it goes first.
void AudioSource::Leave() {
    if (system == nullptr) return;
    system->Detach(*this);
    system = nullptr;
}

void AudioSource::PushSettings() {
    voice->Apply({volume, pitch, looping, mute});
}

void AudioSource::Feed() {
    if (system != nullptr && system->Listening()) voice->Feed(AudioSystem::streamAheadSeconds);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    clip = value;
    voice->SetClip(std::move(value));
}

void AudioSource::Play() {
    PushSettings();
    // Must be read before voice->Play(), which changes the playing state. A one-shot still
    // sounding counts as playing, so the latency skip is then left out.
    const bool fromStart = !IsPlaying() && PlaySamples() == 0;
    voice->Play();
    if (compensateLatency && fromStart && system != nullptr && system->OutputLatencySeconds() > 0.0) {
        // Latency is in output seconds and the position in clip seconds, hence the pitch: 0.08 s
        // at pitch 1.5 starts the clip at 0.12 s. A negative pitch counts as 0.
        voice->SetPlaySeconds(static_cast<float>(system->OutputLatencySeconds()) * std::max(pitch, 0.0f));
    }
    // The device's next pull may come before the next frame tick.
    Feed();
}

void AudioSource::Pause() {
    voice->Pause();
}

void AudioSource::Resume() {
    PushSettings();
    voice->Resume();
    Feed();
}

void AudioSource::Stop() {
    voice->Stop();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    PushSettings();
    voice->PlayOneShot(std::move(oneShot), volumeScale);
}

bool AudioSource::IsPlaying() const {
    return voice->IsPlaying();
}

float AudioSource::PlaySeconds() const {
    return static_cast<float>(voice->PlaySeconds());
}

void AudioSource::SetPlaySeconds(float seconds) {
    voice->SetPlaySeconds(seconds);
    Feed();
}

int64_t AudioSource::PlaySamples() const {
    return voice->PlaySamples();
}

void AudioSource::SetPlaySamples(int64_t samples) {
    voice->SetPlaySamples(samples);
    Feed();
}

void AudioSource::Load(const nlohmann::json& properties) {
    // Keys that are absent keep the present value. Nothing is handed to the voice here; the next
    // PushSettings does that.
    volume = properties.value("volume", volume);
    pitch = properties.value("pitch", pitch);
    looping = properties.value("loop", looping);
    mute = properties.value("mute", mute);
    compensateLatency = properties.value("compensateLatency", compensateLatency);
}

void AudioSource::Describe(nlohmann::json& summary) const {
    summary["playing"] = IsPlaying();
    summary["clip"] = clip ? clip->Name() : "";
    summary["seconds"] = PlaySeconds();
    summary["samples"] = PlaySamples();
    summary["volume"] = volume;
    summary["pitch"] = pitch;
    summary["loop"] = looping;
    summary["mute"] = mute;
}

}  // namespace engine
