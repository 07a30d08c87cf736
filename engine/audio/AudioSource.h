// A component that plays one clip (play, pause, resume, stop, loop, pitch, volume, mute) and any number of
// overlapping one-shots. It plays through the engine's mixer from its creation in the scene until it is
// destroyed, so its position moves on only as the output device takes frames, headless or not.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSystem;
class AudioVoice;

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    static constexpr std::string_view typeName = "AudioSource";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    // Read by the mixer at every call below and at every frame tick. Volume 0..1; pitch 1 is the clip's own
    // speed, 1.5 plays it in 1 / 1.5 of its length (and higher).
    float volume = 1.0f;
    float pitch = 1.0f;
    bool looping = false;
    bool mute = false;
    // Started from the beginning, the clip skips the output's latency, so what is heard keeps step with
    // the frame ticks from the one that started it (a song the run follows).
    bool compensateLatency = false;

    // Stops and rewinds the clip; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> value);
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return clip; }

    // From the start when stopped or at the end; where it stopped when paused; nothing while playing.
    void Play();
    // Pauses the clip and the one-shots sounding.
    void Pause();
    // Only a paused source.
    void Resume();
    // Stops and rewinds the clip and ends the one-shots.
    void Stop();
    // Plays `oneShot` once over whatever sounds, at volume * volumeScale; pitch and mute apply to it too.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // The clip or any one-shot is sounding (a paused source is not).
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] float PlaySeconds() const;
    void SetPlaySeconds(float seconds);
    // The position in frames of the clip (one sample per channel).
    [[nodiscard]] int64_t PlaySamples() const;
    void SetPlaySamples(int64_t samples);

    // Hands volume, pitch, looping and mute to the mixer.
    void PushSettings();
    // Decodes a streamed clip ahead of the play position when the output is heard.
    void Feed();

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    friend class AudioSystem;
    void Leave();

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioVoice> voice;
    AudioSystem* system = nullptr;
};

}  // namespace engine
