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

// Silence for frames a stream has not delivered yet; wide enough for any channel count read.
constexpr float silentFrame[2] = {0.0f, 0.0f};

// The frames of a clip held in memory.
struct MemoryFrames {
    const float* samples;
    size_t channels;
    [[nodiscard]] const float* At(int64_t frame) const {
        return samples + static_cast<size_t>(frame) * channels;
    }
};

// The decoded stretch of a streamed clip; a frame it does not hold (an underrun) is silent.
struct WindowFrames {
    const StreamWindow& window;
    int64_t count;
    size_t channels;
    [[nodiscard]] const float* At(int64_t frame) const {
        const float* held = window.At(frame, count, channels);
        return held != nullptr ? held : silentFrame;
    }
};

// Adds `clip` from `cursor` into `stereo` at `gain`, interpolating between neighbouring frames; false
// once a clip that does not loop has run out (the cursor then rests at its end).
template <class Frames>
bool MixClip(const AudioClip& clip, const Frames& source, PlayCursor& cursor, float pitch,
             int64_t denominator, float gain, bool looping, std::span<float> stereo) {
    const auto count = static_cast<int64_t>(clip.FrameCount());
    if (count == 0 || clip.SampleRate() <= 0) {
        cursor = {};
        return false;
    }
    // A mono clip feeds both sides; beyond two channels only the first two are heard.
    const size_t right = clip.Channels() > 1 ? 1 : 0;
    const Step step = StepOf(clip, pitch, denominator);
    const double perPhase = 1.0 / static_cast<double>(denominator);
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        if (!KeepWithin(cursor, count, looping)) return false;
        int64_t nextFrame = cursor.frame + 1;
        if (nextFrame >= count) nextFrame = looping ? 0 : cursor.frame;
        const float* at = source.At(cursor.frame);
        const float* next = source.At(nextFrame);
        const auto t = static_cast<float>(static_cast<double>(cursor.phase) * perPhase);
        const float left = at[0] + (next[0] - at[0]) * t;
        const float rightValue = at[right] + (next[right] - at[right]) * t;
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

// A clip held in memory; a streamed one given as a one-shot is not decoded and stays silent, its
// position moving on all the same.
bool MixMemoryClip(const AudioClip& clip, PlayCursor& cursor, float pitch, int64_t denominator, float gain,
                   bool looping, std::span<float> stereo) {
    if (clip.IsStreamed())
        return SkipClip(clip, cursor, pitch, denominator, looping, static_cast<int64_t>(stereo.size() / 2));
    return MixClip(clip, MemoryFrames{clip.Samples().data(), static_cast<size_t>(clip.Channels())}, cursor,
                   pitch, denominator, gain, looping, stereo);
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
    std::unique_ptr<ClipStream> previous;
    const std::lock_guard lock(mutex);
    clip = std::move(value);
    cursor = {};
    state = State::Stopped;
    window.Release();
    previous = std::move(stream);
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
    if (state == State::Playing && clip) {
        const bool going =
            clip->IsStreamed()
                ? MixClip(*clip,
                          WindowFrames{window, static_cast<int64_t>(clip->FrameCount()),
                                       static_cast<size_t>(clip->Channels())},
                          cursor, settings.pitch, denominator, gain, settings.looping, stereo)
                : MixMemoryClip(*clip, cursor, settings.pitch, denominator, gain, settings.looping, stereo);
        if (!going) state = State::Stopped;
    }
    bool anyEnded = false;
    for (OneShot& shot : oneShots) {
        if (shot.paused) continue;
        shot.ended = !MixMemoryClip(*shot.clip, shot.cursor, settings.pitch, denominator,
                                    gain * shot.volumeScale, false, stereo);
        anyEnded = anyEnded || shot.ended;
    }
    if (anyEnded) std::erase_if(oneShots, [](const OneShot& shot) { return shot.ended; });
}

void AudioVoice::Feed(double aheadSeconds) {
    // Frames decoded per read: small, so the device's thread never waits long for the lock.
    constexpr int64_t chunkFrames = 4096;
    std::shared_ptr<AudioClip> streamed;
    std::unique_ptr<ClipStream> released;
    int64_t end = 0;
    int64_t target = 0;
    int64_t seekTo = -1;
    bool loops = false;
    size_t channels = 0;
    {
        const std::lock_guard lock(mutex);
        if (!clip || !clip->IsStreamed() || state == State::Stopped) {
            window.Release();
            released = std::move(stream);
            return;
        }
        const auto count = static_cast<int64_t>(clip->FrameCount());
        channels = static_cast<size_t>(std::max(clip->Channels(), 1));
        const int64_t at = stream ? window.Locate(cursor.frame, count, channels) : -1;
        if (at < 0) {
            window.Restart(cursor.frame);
            seekTo = cursor.frame;
        } else {
            window.DropBefore(at, count, channels);
        }
        const double ahead = aheadSeconds * clip->SampleRate() * std::max(settings.pitch, 1.0f);
        end = window.End(channels);
        target = window.Start() + std::min(count, static_cast<int64_t>(ahead));
        streamed = clip;
        loops = settings.looping;
    }
    if (seekTo >= 0) {
        if (!stream) stream = streamed->OpenStream();
        if (!stream || !stream->Seek(seekTo)) {
            stream.reset();
            return;
        }
    }
    std::vector<float> chunk;
    bool restarted = false;
    while (end < target) {
        chunk.resize(static_cast<size_t>(std::min(target - end, chunkFrames)) * channels);
        const size_t read = stream->Read(chunk);
        if (read == 0) {
            // A loop goes on from the start; a clip that does not loop has nothing more.
            if (!loops || restarted || !stream->Seek(0)) break;
            restarted = true;
            continue;
        }
        restarted = false;
        const std::lock_guard lock(mutex);
        if (clip != streamed) return;
        window.Append(std::span<const float>(chunk).first(read * channels));
        end += static_cast<int64_t>(read);
    }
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
