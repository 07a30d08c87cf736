// Every sound goes through the four audio sources of the first scene: one for the run's song, one for the
// looping preview in the song list, and two for effects (the second used only while the first is busy).
// Songs arrive from the request manager; the last clip received is kept, so playing or previewing it again
// needs no new request.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "src/core/CallBack.h"
#include "src/core/Singleton.h"

namespace lumatrek {

class AudioManager final : public Singleton<AudioManager> {
public:
    // Obtains the clip of song `_id` for a run and puts it on the run-song source: `_success(_id)` when it
    // is there, `_failCallBack` then the tip dialog when it cannot be had. Download progress goes out as
    // "OnHandleDownLoad"; the download panel (opened by the caller) closes either way.
    // Only the latest request is answered: an answer for a song asked for earlier is dropped quietly.
    void LoadAudio(int32_t _id, const IntCallBack& _success, const CallBack& _failCallBack);
    // Gives up waiting for the run song: its answer, should one still come, is dropped.
    void CancelLoadAudio();
    // The run song once (not looping) at `pitch`; a paused song resumes.
    void Play(float pitch);
    void Pause();
    // Stops the run song and puts its pitch back to 1 and its volume to the music volume.
    void Stop();
    // Loops the song on the preview source, from its start; `callBack` when it starts. A clip that arrives
    // while a run is going is not used.
    void PlayAuditionMusic(int32_t songId, const FloatCallBack& progressCallBack, const CallBack& callBack);
    void StopAudionMusic();
    // The sound effect "Audio/<audio>" once at volume `val` (times the effects volume) and pitch
    // `audioPith`, when the sound switch is on and nothing is muted. Clips are loaded on first use and kept
    // (a missing one is logged once).
    void PlayAudio(const std::string& audio, float val, float audioPith);
    // Silences the run song and the preview while the save's music switch is off or everything is muted,
    // and sets their volume; they play on unheard, so the run clock keeps its pace. Playing either applies
    // it too.
    void ApplyMusicSwitch();

    // The volumes of the music and of the effects (0..1, the settings audio.musicVolume and
    // audio.effectsVolume); a change is kept for the next start and heard at once.
    [[nodiscard]] static float MusicVolume();
    [[nodiscard]] static float EffectsVolume();
    void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);
    // Silences music and effects alike until toggled again, whatever the switches say; not kept.
    void ToggleMute();
    [[nodiscard]] bool IsMuted() const { return muted; }

    // Play position of the run song in seconds.
    [[nodiscard]] float PlayingTime() const;
    void SetPlayingTime(float seconds);
    [[nodiscard]] bool IsAudioPlaying() const;
    // The song whose clip was delivered last, -1 before any.
    [[nodiscard]] int32_t LastAudioID() const { return lastAudioID; }
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& LastAudioClip() const { return lastAudioClip; }

    void Dispose() override {}

    // The effect clip `audio` (of Audio/), loaded once; nullptr (logged) when it cannot be.
    [[nodiscard]] std::shared_ptr<engine::AudioClip> EffectClip(const std::string& audio);

protected:
    void Init() override;

private:
    friend class Singleton<AudioManager>;
    AudioManager() = default;

    // The anchors of the current first scene, nullptr before it exists.
    [[nodiscard]] static engine::AudioSource* audioSource();
    [[nodiscard]] static engine::AudioSource* bgmAudioSource();
    [[nodiscard]] static engine::AudioSource* clipSource();
    [[nodiscard]] static engine::AudioSource* soundSource();
    // Whether an answer for song `id` is the one the run waits for; logs the ones it is not.
    [[nodiscard]] bool StillWanted(int32_t id) const;

    static constexpr int32_t noSong = -1;

    // Empty entries stand for clips that could not be loaded, so they are not tried on every hit.
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clipDic;
    int32_t lastAudioID = -1;
    std::shared_ptr<engine::AudioClip> lastAudioClip;
    // The run song asked for and not answered yet; noSong when none.
    int32_t wantedRunSong = noSong;
    bool muted = false;
};

}  // namespace lumatrek
