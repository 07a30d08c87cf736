#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How fast the limiter lets the level back up after a peak: slow enough not to pump on every beat.
constexpr double limiterReleaseSeconds = 0.1;
// Below this the limiter lets go completely (and never computes with denormal numbers).
constexpr float inaudibleCut = 1e-7f;
// A sum up to the knee passes as it is, so a song mastered below it keeps its own level; above it the
// limiter bends the peaks smoothly towards the ceiling, a little under full scale, which they never reach.
constexpr float limiterKnee = 0.9f;
constexpr float limiterCeiling = 0.98f;

// Where the limiter puts a peak of `level`.
float SoftCeiling(float level) {
    if (level <= limiterKnee) return level;
    constexpr float room = limiterCeiling - limiterKnee;
    return limiterKnee + room * std::tanh((level - limiterKnee) / room);
}

bool Accepted(int rate) {
    return rate >= AudioMixer::minOutputRate && rate <= AudioMixer::maxOutputRate;
}

}  // namespace

AudioMixer::AudioMixer(int outputRate) : outputRate(Accepted(outputRate) ? outputRate : defaultOutputRate) {}

int AudioMixer::OutputRate() const {
    const std::lock_guard lock(mutex);
    return outputRate;
}

bool AudioMixer::SetOutputRate(int rate) {
    if (!Accepted(rate)) return false;
    const std::lock_guard lock(mutex);
    outputRate = rate;
    return true;
}

void AudioMixer::Add(std::shared_ptr<AudioVoice> voice) {
    if (!voice) return;
    const std::lock_guard lock(mutex);
    if (std::find(voices.begin(), voices.end(), voice) == voices.end()) voices.push_back(std::move(voice));
}

void AudioMixer::Remove(const AudioVoice& voice) {
    const std::lock_guard lock(mutex);
    std::erase_if(voices, [&voice](const std::shared_ptr<AudioVoice>& each) { return each.get() == &voice; });
}

size_t AudioMixer::VoiceCount() const {
    const std::lock_guard lock(mutex);
    return voices.size();
}

int64_t AudioMixer::RenderedFrames() const {
    const std::lock_guard lock(mutex);
    return renderedFrames;
}

void AudioMixer::Render(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    const std::span<float> frames = stereo.first(stereo.size() / outputChannels * outputChannels);
    const std::lock_guard lock(mutex);
    for (const std::shared_ptr<AudioVoice>& voice : voices) voice->MixInto(frames, outputRate);

    // The cut (1 - gain) decays towards 0; a gain stepped up towards 1 in float would stall short of it.
    const auto keep = static_cast<float>(std::exp(-1.0 / (limiterReleaseSeconds * outputRate)));
    for (size_t i = 0; i < frames.size(); i += outputChannels) {
        const float peak = std::max(std::abs(frames[i]), std::abs(frames[i + 1]));
        limiterCut = limiterCut * keep < inaudibleCut ? 0.0f : limiterCut * keep;
        float gain = 1.0f - limiterCut;
        if (peak * gain > limiterKnee) {
            gain = std::min(gain, SoftCeiling(peak) / peak);
            limiterCut = 1.0f - gain;
        }
        // The clamp only catches rounding (and a peak that is no number at all).
        frames[i] = std::clamp(frames[i] * gain, -limiterCeiling, limiterCeiling);
        frames[i + 1] = std::clamp(frames[i + 1] * gain, -limiterCeiling, limiterCeiling);
    }
    renderedFrames += static_cast<int64_t>(frames.size() / outputChannels);
}

void AudioMixer::Advance(int64_t frames) {
    if (frames <= 0) return;
    const std::lock_guard lock(mutex);
    for (const std::shared_ptr<AudioVoice>& voice : voices) voice->Skip(frames, outputRate);
    renderedFrames += frames;
}

}  // namespace engine
