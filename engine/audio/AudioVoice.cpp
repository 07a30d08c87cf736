#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int64_t phaseScale = 1024;

// NaN and negative values count as 0.
float Within(float value, float high) {
    return value > 0.0f ? std::min(value, high) : 0.0f;
}

struct Step {
    int64_t whole = 0;
    int64_t fraction = 0;
};

// Clip frames per output frame, in whole frames and phase units.
Step StepOf(const AudioClip& clip, float pitch, int64_t denominator) {
    const auto units = static_cast<int64_t>(
        std::llround(static_cast<double>(clip.SampleRate()) * static_cast<double>(pitch) * phaseScale));
    return {units / denominator, units % denominator};
}

// Wraps a looping cursor that ran past the end; false when a clip that does not loop is over.
bool KeepWithin(PlayCursor& cursor, int64_t count, bool looping) {
    if (cursor.frame < count) return true;
    if (!looping) {
        cursor = {count, 0};
        return false;
    }
    cursor.frame %= count;
    return true;
}

// Adds `clip` from `cursor` into `stereo` at `gain`, interpolating between neighbouring frames; false
// once a clip that does not loop has run out (the cursor then rests at its end).
bool MixClip(const AudioClip& clip, PlayCursor& cursor, float pitch, int64_t denominator, float gain,
             bool looping, std::span<float> stereo) {
    const auto count = static_cast<int64_t>(clip.FrameCount());
    if (count == 0 || clip.SampleRate() <= 0) {
        cursor = {};
        return false;
    }
    const std::vector<float>& samples = clip.Samples();
    const auto channels = static_cast<size_t>(clip.Channels());
    // A mono clip feeds both sides; beyond two channels only the first two are heard.
    const size_t right = channels > 1 ? 1 : 0;
    const Step step = StepOf(clip, pitch, denominator);
    const double perPhase = 1.0 / static_cast<double>(denominator);
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        if (!KeepWithin(cursor, count, looping)) return false;
        const size_t at = static_cast<size_t>(cursor.frame) * channels;
        int64_t nextFrame = cursor.frame + 1;
        if (nextFrame >= count) nextFrame = looping ? 0 : cursor.frame;
        const size_t next = static_cast<size_t>(nextFrame) * channels;
        const auto t = static_cast<float>(static_cast<double>(cursor.phase) * perPhase);
        const float left = samples[at] + (samples[next] - samples[at]) * t;
        const float rightValue = samples[at + right] + (samples[next + right] - samples[at + right]) * t;
        stereo[2 * i] += gain * left;
        stereo[2 * i + 1] += gain * rightValue;
        cursor.frame += step.whole;
        cursor.phase += step.fraction;
        if (cursor.phase >= denominator) {
            cursor.phase -= denominator;
            ++cursor.frame;
        }
    }
    // A clip whose last frame was just played is over now, not at the next pull.
    return KeepWithin(cursor, count, looping);
}

// Moves `cursor` on by `frames` output frames in one step, landing where MixClip's frame by frame walk
// lands: the phase units add up exactly, a loop wraps by the remainder and a clip that does not loop
// rests at its end. False once such a clip is over.
bool SkipClip(const AudioClip& clip, PlayCursor& cursor, float pitch, int64_t denominator, bool looping,
              int64_t frames) {
    const auto count = static_cast<int64_t>(clip.FrameCount());
    if (count == 0 || clip.SampleRate() <= 0) {
        cursor = {};
        return false;
    }
    if (!KeepWithin(cursor, count, looping)) return false;
    if (frames <= 0) return true;
    const Step step = StepOf(clip, pitch, denominator);
    const int64_t units = cursor.phase + frames * step.fraction;
    cursor.frame += frames * step.whole + units / denominator;
    cursor.phase = units % denominator;
    return KeepWithin(cursor, count, looping);
}

}  // namespace

int64_t AudioVoice::Denominator() const {
    return static_cast<int64_t>(outputRate) * phaseScale;
}

void AudioVoice::RescaleTo(int rate) {
    if (rate == outputRate || rate <= 0) return;
    const int64_t from = Denominator();
    outputRate = rate;
    const int64_t to = Denominator();
    const auto rescale = [from, to](PlayCursor& each) { each.phase = each.phase * to / from; };
    rescale(cursor);
    for (OneShot& shot : oneShots) rescale(shot.cursor);
}

void AudioVoice::Apply(const VoiceSettings& value) {
    const std::lock_guard lock(mutex);
    settings.volume = Within(value.volume, 1.0f);
    settings.pitch = Within(value.pitch, maxPitch);
    settings.looping = value.looping;
    settings.mute = value.mute;
}

void AudioVoice::SetClip(std::shared_ptr<AudioClip> value) {
    const std::lock_guard lock(mutex);
    clip = std::move(value);
    cursor = {};
    state = State::Stopped;
}

void AudioVoice::Play() {
    const std::lock_guard lock(mutex);
    if (state == State::Paused) {
        state = State::Playing;
        for (OneShot& shot : oneShots) shot.paused = false;
        return;
    }
    if (state == State::Playing || !clip) return;
    if (cursor.frame >= static_cast<int64_t>(clip->FrameCount())) cursor = {};
    state = State::Playing;
}

void AudioVoice::Pause() {
    const std::lock_guard lock(mutex);
    if (state == State::Playing) state = State::Paused;
    for (OneShot& shot : oneShots) shot.paused = true;
}

void AudioVoice::Resume() {
    const std::lock_guard lock(mutex);
    if (state == State::Paused) state = State::Playing;
    for (OneShot& shot : oneShots) shot.paused = false;
}

void AudioVoice::Stop() {
    const std::lock_guard lock(mutex);
    state = State::Stopped;
    cursor = {};
    oneShots.clear();
}

void AudioVoice::PlayOneShot(std::shared_ptr<AudioClip> shotClip, float volumeScale) {
    if (!shotClip || shotClip->FrameCount() == 0) return;
    const std::lock_guard lock(mutex);
    if (oneShots.size() >= maxOneShots) oneShots.erase(oneShots.begin());
    oneShots.push_back({std::move(shotClip), Within(volumeScale, 1.0f), {}, false, false});
}

bool AudioVoice::IsPlaying() const {
    const std::lock_guard lock(mutex);
    if (state == State::Playing) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [](const OneShot& shot) { return !shot.paused; });
}

double AudioVoice::PlaySeconds() const {
    const std::lock_guard lock(mutex);
    if (!clip || clip->SampleRate() <= 0) return 0.0;
    const double frames = static_cast<double>(cursor.frame) +
                          static_cast<double>(cursor.phase) / static_cast<double>(Denominator());
    return frames / clip->SampleRate();
}

void AudioVoice::SetPlaySeconds(double seconds) {
    const std::lock_guard lock(mutex);
    if (!clip || clip->SampleRate() <= 0) return;
    const auto count = static_cast<double>(clip->FrameCount());
    // NaN goes to the start.
    const double frames = seconds > 0.0 ? std::min(seconds * clip->SampleRate(), count) : 0.0;
    const double whole = std::floor(frames);
    cursor.frame = static_cast<int64_t>(whole);
    cursor.phase = std::llround((frames - whole) * static_cast<double>(Denominator()));
    if (cursor.phase >= Denominator()) cursor = {cursor.frame + 1, 0};
}

int64_t AudioVoice::PlaySamples() const {
    const std::lock_guard lock(mutex);
    return cursor.frame;
}

void AudioVoice::SetPlaySamples(int64_t samples) {
    const std::lock_guard lock(mutex);
    if (!clip) return;
    cursor = {std::clamp<int64_t>(samples, 0, static_cast<int64_t>(clip->FrameCount())), 0};
}

void AudioVoice::MixInto(std::span<float> stereo, int rate) {
    const std::lock_guard lock(mutex);
    RescaleTo(rate);
    const float gain = settings.mute ? 0.0f : settings.volume;
    const int64_t denominator = Denominator();
    if (state == State::Playing && clip &&
        !MixClip(*clip, cursor, settings.pitch, denominator, gain, settings.looping, stereo)) {
        state = State::Stopped;
    }
    bool anyEnded = false;
    for (OneShot& shot : oneShots) {
        if (shot.paused) continue;
        shot.ended = !MixClip(*shot.clip, shot.cursor, settings.pitch, denominator, gain * shot.volumeScale,
                              false, stereo);
        anyEnded = anyEnded || shot.ended;
    }
    if (anyEnded) std::erase_if(oneShots, [](const OneShot& shot) { return shot.ended; });
}

void AudioVoice::Skip(int64_t frames, int rate) {
    const std::lock_guard lock(mutex);
    RescaleTo(rate);
    const int64_t denominator = Denominator();
    if (state == State::Playing && clip &&
        !SkipClip(*clip, cursor, settings.pitch, denominator, settings.looping, frames)) {
        state = State::Stopped;
    }
    std::erase_if(oneShots, [&](OneShot& shot) {
        return !shot.paused && !SkipClip(*shot.clip, shot.cursor, settings.pitch, denominator, false, frames);
    });
}

}  // namespace engine
