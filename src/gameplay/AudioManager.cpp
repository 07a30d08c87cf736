/*
 * Plays the run song, the song preview and the effects, on sources looked up through Common at
 * each use. Run songs and previews both come from SongDownload and share one kept clip,
 * lastAudioClip with its lastAudioID, which lets a preview start without a request. Answers arrive
 * through callbacks, so a run song is matched against wantedRunSong and a preview against the game
 * state before it is used. Volumes live in the engine settings and the music and sound switches in
 * the user data; ApplyMusicSwitch brings both to the two music sources.
 */
#include "src/gameplay/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/MessageManager.h"
#include "src/core/Panels.h"
#include "src/core/ShowTip.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/SongDownload.h"

namespace lumatrek {

namespace {

constexpr std::string_view musicVolumeKey = "audio.musicVolume";
constexpr std::string_view effectsVolumeKey = "audio.effectsVolume";

float VolumeSetting(std::string_view key) {
    // A missing setting means full volume, and a value outside the range, such as 1.5, is read as
    // 1.
    return std::clamp(engine::Engine::Current().GetSettings().GetFloat(key, 1.0f), 0.0f, 1.0f);
}

// Kept to the hundredth, as the player's settings file shows it.
void ChangeVolumeSetting(std::string_view key, float volume) {
    // Rounding in double keeps the stored number short: the float 0.7 is really 0.69999999, which
    // times 100 rounds to 70 and is kept as 0.7.
    const double kept = std::round(std::clamp(static_cast<double>(volume), 0.0, 1.0) * 100.0) / 100.0;
    engine::Engine::Current().GetSettings().Change(key, kept);
}

}  // namespace

void AudioManager::Init() {
    Singleton::Init();
    clipDic.clear();
}

engine::AudioSource* AudioManager::audioSource() {
    return Common::BGAudioSource();
}

// The preview's source, despite the name; the run song plays on audioSource().
engine::AudioSource* AudioManager::bgmAudioSource() {
    return Common::AuditionClipSource();
}

engine::AudioSource* AudioManager::clipSource() {
    return Common::ClipAudioSource();
}

engine::AudioSource* AudioManager::soundSource() {
    return Common::AudioClipSource();
}

void AudioManager::LoadAudio(int32_t _id, const IntCallBack& _success, const CallBack& _failCallBack) {
    // Set before the request goes out, so an answer that comes back at once is already recognised.
    wantedRunSong = _id;
    const ClipCallBack loaded([this, _id, _success](const std::shared_ptr<engine::AudioClip>& clip) {
        if (!StillWanted(_id)) return;
        // Cleared before the callback, so that a new LoadAudio made from within _success keeps its
        // own wanted id.
        wantedRunSong = noSong;
        // Replacing the source's clip and the kept one lets go of the previous song's clip.
        lastAudioID = _id;
        // The clip and lastAudioID change together; PlayAuditionMusic relies on the pair to reuse
        // the clip.
        lastAudioClip = clip;
        if (engine::AudioSource* source = audioSource()) source->SetClip(clip);
        if (_success) _success(_id);
        ClosePanel(PanelType::DownLoadPanel);
    });
    const FloatCallBack progress([this, _id](float fraction) {
        // Progress of a song no longer waited for would move the bar of the current one.
        if (wantedRunSong == _id)
            MessageManager::BroadMessageIfHeard(BusMessages::OnHandleDownLoad, fraction);
    });
    const StringCallBack failed([this, _id, _failCallBack](const std::string& message) {
        if (!StillWanted(_id)) return;
        // Cleared first here too, since _failCallBack may ask for a song again.
        wantedRunSong = noSong;
        if (_failCallBack) _failCallBack();
        ClosePanel(PanelType::DownLoadPanel);
        ShowTip(message);
    });
    SongDownload::DownLoadSong(_id, loaded, progress, failed);
}

void AudioManager::CancelLoadAudio() {
    // Nothing is stopped here; StillWanted turns the late answer away because its song id no
    // longer matches.
    wantedRunSong = noSong;
}

bool AudioManager::StillWanted(int32_t id) const {
    if (wantedRunSong == id) return true;
    // Another song was asked for since, or the wait was given up: the panel and the tip are not this
    // answer's any more.
    engine::Engine::Current().GetLog().Info("the audio answer is no longer wanted" + std::to_string(id));
    return false;
}

void AudioManager::Play(float pitch) {
    engine::AudioSource* source = audioSource();
    if (source == nullptr) return;
    source->looping = false;
    source->pitch = pitch;
    // Applied before playback starts, so a muted song is not heard even briefly.
    ApplyMusicSwitch();
    source->Play();
}

void AudioManager::Pause() {
    if (engine::AudioSource* source = audioSource()) source->Pause();
}

void AudioManager::Stop() {
    engine::AudioSource* source = audioSource();
    if (source == nullptr) return;
    source->Stop();
    source->pitch = 1.0f;
    source->volume = MusicVolume();
}

void AudioManager::PlayAuditionMusic(int32_t songId, const FloatCallBack& progressCallBack,
                                     const CallBack& callBack) {
    // The kept clip may come from a run or an earlier preview. The id alone is not enough, so the
    // clip is checked too.
    if (songId == lastAudioID && lastAudioClip) {
        if (engine::AudioSource* source = bgmAudioSource()) {
            source->SetClip(lastAudioClip);
            source->Stop();
            source->looping = true;
            // Rewinds to the first sample, so the preview starts over even if this same clip was
            // halfway through.
            source->SetPlaySamples(0);
            ApplyMusicSwitch();
            source->Play();
        }
        if (callBack) callBack();
        return;
    }
    const ClipCallBack loaded([this, songId, callBack](const std::shared_ptr<engine::AudioClip>& clip) {
        engine::AudioSource* source = bgmAudioSource();
        if (source != nullptr) {
            // The old preview is silenced before the game state is checked, so it ends even when
            // the new clip is then turned away.
            source->SetClip(nullptr);
            source->Stop();
        }
        // A run started while the clip was on its way: the preview must not sound over it.
        if (GameCtrl::Instance().GameState == GameState::GameRunning) return;
        // Reached only when no run is going: a clip turned away above is not kept, and callBack is
        // not run for it.
        lastAudioID = songId;
        lastAudioClip = clip;
        if (source != nullptr) {
            source->SetClip(lastAudioClip);
            source->looping = true;
            ApplyMusicSwitch();
            source->Play();
        }
        if (callBack) callBack();
    });
    const FloatCallBack progress([progressCallBack](float fraction) {
        if (progressCallBack) progressCallBack(fraction);
    });
    // A failed preview shows the tip only; callBack is not run.
    const StringCallBack failed([](const std::string& message) { ShowTip(message); });
    SongDownload::DownLoadSong(songId, loaded, progress, failed);
}

void AudioManager::StopAudionMusic() {
    if (engine::AudioSource* source = bgmAudioSource()) source->Stop();
}

std::shared_ptr<engine::AudioClip> AudioManager::EffectClip(const std::string& audio) {
    const auto cached = clipDic.find(audio);
    // May return a null clip, which stands for an earlier failed load.
    if (cached != clipDic.end()) return cached->second;
    engine::Engine& engine = engine::Engine::Current();
    engine::Result<std::shared_ptr<engine::AudioClip>> loaded = engine.GetAudio().LoadClip("Audio/" + audio);
    std::shared_ptr<engine::AudioClip> clip;
    if (loaded) {
        clip = std::move(loaded).Value();
    } else {
        engine.GetLog().Error("the audio clip is not exist" + audio);
    }
    clipDic.emplace(audio, clip);
    return clip;
}

void AudioManager::PlayAudio(const std::string& audio, float val, float audioPith) {
    // Checked before the clip is looked up, so a silenced effect costs no load.
    if (muted || UserDataManager::Instance().Sound() != 1) return;
    const std::shared_ptr<engine::AudioClip> clip = EffectClip(audio);
    if (!clip) return;
    engine::AudioSource* first = clipSource();
    // With both sources busy the second one is still used, so an effect is not dropped for want of
    // a free source.
    engine::AudioSource* source = first != nullptr && first->IsPlaying() ? soundSource() : first;
    if (source == nullptr) return;
    // The two volumes multiply: 0.8 with the effects volume at 0.5 plays at 0.4.
    source->PlayOneShot(clip, val * EffectsVolume());
    source->pitch = audioPith;
}

void AudioManager::ApplyMusicSwitch() {
    // Either reason is enough, so lifting the mute does not bring the music back while the music
    // switch is off.
    const bool silent = muted || UserDataManager::Instance().Music() != 1;
    const float volume = MusicVolume();
    for (engine::AudioSource* source : {audioSource(), bgmAudioSource()}) {
        if (source == nullptr) continue;
        source->mute = silent;
        source->volume = volume;
    }
}

float AudioManager::MusicVolume() {
    return VolumeSetting(musicVolumeKey);
}

float AudioManager::EffectsVolume() {
    return VolumeSetting(effectsVolumeKey);
}

void AudioManager::SetMusicVolume(float volume) {
    // Stored first, because ApplyMusicSwitch reads the volume back from the settings.
    ChangeVolumeSetting(musicVolumeKey, volume);
    ApplyMusicSwitch();
}

void AudioManager::SetEffectsVolume(float volume) {
    // No source needs updating: PlayAudio reads this volume anew for each effect.
    ChangeVolumeSetting(effectsVolumeKey, volume);
}

void AudioManager::ToggleMute() {
    muted = !muted;
    engine::Engine::Current().GetLog().Info(muted ? "the sound is muted" : "the sound is on again");
    ApplyMusicSwitch();
}

float AudioManager::PlayingTime() const {
    const engine::AudioSource* source = audioSource();
    // Without a source the position reads as 0, the same as a song at its start.
    return source != nullptr ? source->PlaySeconds() : 0.0f;
}

void AudioManager::SetPlayingTime(float seconds) {
    if (engine::AudioSource* source = audioSource()) source->SetPlaySeconds(seconds);
}

bool AudioManager::IsAudioPlaying() const {
    const engine::AudioSource* source = audioSource();
    return source != nullptr && source->IsPlaying();
}

}  // namespace lumatrek
