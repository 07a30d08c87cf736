// What the mixer plays for one audio source: its clip with a play position, the one-shots laid over it and
// the source's volume, pitch, looping and mute. The main thread changes it and the mixer renders it, maybe
// from the output device's thread, so every access takes the voice's own small lock: a position read by
// the game is always one the mixer actually reached. A streamed clip is decoded on the main thread by
// Feed, a little ahead of the play position, and only while it plays or is paused; one-shots are clips
// held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StreamWindow.h"

namespace engine {

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool looping = false;
    bool mute = false;
};

// A play position in clip frames: whole frames and a fraction counted in 1 / (output rate * 1024) frames,
// so that a voice whose clip rate times pitch is a whole number advances exactly, with no drift over a long
// song.
struct PlayCursor {
    int64_t frame = 0;
    int64_t phase = 0;
};

class AudioVoice {
public:
    // A burst of one-shots on one source keeps at most this many sounding; the oldest gives way.
    static constexpr size_t maxOneShots = 32;
    // Pitch beyond this is taken as this, so one voice's work per output frame stays bounded.
    static constexpr float maxPitch = 8.0f;

    // Volumes are taken within 0..1 and the pitch within 0..maxPitch.
    void Apply(const VoiceSettings& settings);
    // Stops and rewinds; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    void Play();
    void Pause();
    void Resume();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale);

    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] double PlaySeconds() const;
    void SetPlaySeconds(double seconds);
    [[nodiscard]] int64_t PlaySamples() const;
    void SetPlaySamples(int64_t samples);

    // Adds this voice into `stereo` (interleaved left, right) at `outputRate` frames a second and moves
    // its positions on by that many frames.
    void MixInto(std::span<float> stereo, int outputRate);
    // Main thread: decodes a streamed clip up to `aheadSeconds` past the play position and lets go of what
    // was played; a stopped voice lets go of its stream and its decoded frames.
    void Feed(double aheadSeconds);

    // Moves the positions on by `frames` output frames exactly as MixInto would, ends and loops included,
    // without making a sound: for an output nobody hears.
    void Skip(int64_t frames, int outputRate);

private:
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        PlayCursor cursor;
        bool paused = false;
        bool ended = false;
    };

    [[nodiscard]] int64_t Denominator() const;
    void RescaleTo(int rate);

    mutable std::mutex mutex;
    VoiceSettings settings;
    std::shared_ptr<AudioClip> clip;
    PlayCursor cursor;
    State state = State::Stopped;
    std::vector<OneShot> oneShots;
    // A streamed clip's decoded frames, guarded by the lock; its reading, touched by the main thread only.
    StreamWindow window;
    std::unique_ptr<ClipStream> stream;
    // The rate the phases are counted in; the voice follows the mixer's rate when it changes.
    int outputRate = 48000;
};

}  // namespace engine
