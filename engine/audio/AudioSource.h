// A voice that plays one clip: volume, pitch, looping and a play position that moves on with the frame
// ticks. The mixer of the audio backend reads the playing sources; headless, nothing is heard but the
// position still advances, so game logic that follows the song behaves the same.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    AudioSource() : Component(FrameHook::Frame) {}
    static constexpr std::string_view typeName = "AudioSource";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    float volume = 1.0f;
    float pitch = 1.0f;
    bool looping = false;
    bool mute = false;

    void SetClip(std::shared_ptr<AudioClip> value);
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return clip; }

    // Starts, or resumes a paused clip where it stopped.
    void Play();
    void Pause();
    // Stops and rewinds.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing; }
    [[nodiscard]] float PlaySeconds() const { return position; }
    void SetPlaySeconds(float seconds);

    // Moves the play position on by `seconds` of real time (called once per frame tick by the engine).
    void Advance(float seconds);

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnFrame() override;

private:
    std::shared_ptr<AudioClip> clip;
    float position = 0.0f;
    bool playing = false;
};

}  // namespace engine
