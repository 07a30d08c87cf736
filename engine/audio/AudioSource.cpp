#include "engine/audio/AudioSource.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    clip = std::move(value);
    position = 0.0f;
    playing = false;
}

void AudioSource::Play() {
    if (!clip) return;
    if (position >= clip->LengthSeconds()) position = 0.0f;
    playing = true;
}

void AudioSource::Pause() {
    playing = false;
}

void AudioSource::Stop() {
    playing = false;
    position = 0.0f;
}

void AudioSource::SetPlaySeconds(float seconds) {
    const float length = clip ? clip->LengthSeconds() : 0.0f;
    position = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Advance(float seconds) {
    if (!playing || !clip) return;
    const float length = clip->LengthSeconds();
    position += seconds * pitch;
    if (position < length) return;
    if (looping && length > 0.0f) {
        position = std::fmod(position, length);
    } else {
        position = length;
        playing = false;
    }
}

void AudioSource::OnFrame() {
    Advance(Engine::Current().GetClock().RealFrameDelta());
}

void AudioSource::Load(const nlohmann::json& properties) {
    volume = properties.value("volume", volume);
    pitch = properties.value("pitch", pitch);
    looping = properties.value("loop", looping);
    mute = properties.value("mute", mute);
}

void AudioSource::Describe(nlohmann::json& summary) const {
    summary["playing"] = playing;
    summary["clip"] = clip ? clip->Name() : "";
    summary["seconds"] = position;
    summary["volume"] = volume;
    summary["loop"] = looping;
}

}  // namespace engine
