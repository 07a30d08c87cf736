/*
 * Turns a score and its note sequence into finished stereo audio. Each note is rendered to a mono
 * scratch buffer and mixed into dry left and right buses and two mono effect sends. The reverb and
 * the delay then add their output to the dry mix, and a mastering chain removes rumble,
 * compresses, fades and sets the peak. One random generator serves the notes in sequence order, so
 * adding or moving a note can change the sound of later ones.
 */
#include "content/synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/synth/DrumVoice.h"
#include "content/synth/PingPongDelay.h"
#include "content/synth/Random.h"
#include "content/synth/Reverb.h"
#include "content/synth/ToneVoice.h"

namespace synth {
namespace {

// Keeps the sound's noise and phases apart from the humanising stream of the same seed.
constexpr uint64_t kSoundStream = 0x5EED50D5ull;
constexpr double kFadeOutSeconds = 1.0;

// All four buses have the same length; MixNote checks only left and relies on that.
struct Buses {
    std::vector<float> left;
    std::vector<float> right;
    std::vector<float> reverb;
    std::vector<float> delay;
};

void MixNote(const Instrument& instrument, size_t start, const std::vector<float>& note, Buses& buses) {
    // Constant-power pan, unity in the centre.
    const double angle = (instrument.pan + 1.0) * std::numbers::pi / 4.0;
    // At pan 0 both cosine and sine are 0.707, so the factor of root 2 gives 1 on each side. Hard
    // left gives 1.414 and 0.
    const float gainLeft = static_cast<float>(instrument.gain * std::cos(angle) * std::numbers::sqrt2);
    const float gainRight = static_cast<float>(instrument.gain * std::sin(angle) * std::numbers::sqrt2);
    // The sends are mono and ignore pan, but they do follow the instrument's gain.
    const float reverbSend = static_cast<float>(instrument.gain * instrument.reverb);
    const float delaySend = static_cast<float>(instrument.gain * instrument.delay);
    // Cuts off whatever rings past the end of the buses. The inner minimum keeps the unsigned
    // subtraction from wrapping when a note starts beyond the end, and count is then 0.
    const size_t count = std::min(note.size(), buses.left.size() - std::min(start, buses.left.size()));
    for (size_t i = 0; i < count; ++i) {
        buses.left[start + i] += note[i] * gainLeft;
        buses.right[start + i] += note[i] * gainRight;
        buses.reverb[start + i] += note[i] * reverbSend;
        buses.delay[start + i] += note[i] * delaySend;
    }
}

// One-pole high-pass at about 20 Hz: removes offset and rumble nobody hears but the peak meter.
void RemoveRumble(std::vector<float>& channel, int sampleRate) {
    const double coefficient = std::exp(-2.0 * std::numbers::pi * 20.0 / sampleRate);
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (float& sample : channel) {
        const double out = coefficient * (previousOut + sample - previousIn);
        previousIn = sample;
        previousOut = out;
        sample = static_cast<float>(out);
    }
}

// Gentle bus compression: the kick's peaks would otherwise set the level and leave the tune quiet. The gain
// looks a few milliseconds ahead, so it is already down when a transient arrives instead of letting it
// through.
void Compress(StereoAudio& audio) {
    // Linear level, not decibels. A level of 1.0 is 4 times the threshold, so the gain is
    // 4^(-2/3), about 0.4: 12 dB over the threshold becomes 4 dB over.
    constexpr double kThreshold = 0.25;
    constexpr double kRatio = 3.0;
    const size_t lookahead = static_cast<size_t>(0.003 * audio.sampleRate);
    const double attack = std::exp(-1.0 / (0.001 * audio.sampleRate));
    const double release = std::exp(-1.0 / (0.15 * audio.sampleRate));
    std::vector<float> gains(audio.Frames(), 1.0f);
    double level = 0.0;
    for (size_t i = 0; i < audio.Frames(); ++i) {
        // Taking the louder channel yields one gain for both, so compression does not shift the
        // stereo image.
        const double input = std::max(std::abs(audio.left[i]), std::abs(audio.right[i]));
        // The level follows rises with a 1 ms time constant and falls with 150 ms, so the gain
        // drops quickly and recovers slowly.
        const double coefficient = input > level ? attack : release;
        level = coefficient * level + (1.0 - coefficient) * input;
        if (level > kThreshold)
            gains[i] = static_cast<float>(std::pow(level / kThreshold, 1.0 / kRatio - 1.0));
    }
    for (size_t i = 0; i < audio.Frames(); ++i) {
        // Reads the gain 132 frames ahead at 44100 Hz; the last frames reuse the final gain.
        const float gain = gains[std::min(i + lookahead, audio.Frames() - 1)];
        audio.left[i] *= gain;
        audio.right[i] *= gain;
    }
}

void Normalise(StereoAudio& audio, float target) {
    float peak = 0.0f;
    for (size_t i = 0; i < audio.Frames(); ++i) {
        peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
    }
    // Silence has no peak to scale from, and dividing by it would fill the buffer with invalid
    // values.
    if (peak <= 0.0f) return;
    const float scale = target / peak;
    for (size_t i = 0; i < audio.Frames(); ++i) {
        audio.left[i] *= scale;
        audio.right[i] *= scale;
    }
}

void FadeOut(StereoAudio& audio) {
    const size_t frames = audio.Frames();
    // Audio shorter than the fade is faded over its whole length.
    const size_t fade = std::min(frames, static_cast<size_t>(kFadeOutSeconds * audio.sampleRate));
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        audio.left[frames - fade + i] *= 1.0f - gain;
        audio.right[frames - fade + i] *= 1.0f - gain;
    }
}

}  // namespace

StereoAudio Render(const Score& score, const Sequence& sequence) {
    // The tail is twice as long as the fade-out, so the fade begins a second after the sequence
    // ends and leaves the music itself alone.
    const size_t frames = static_cast<size_t>((sequence.endSeconds + kTailSeconds) * kSampleRate);
    Buses buses{std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f),
                std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
    Random random(score.seed ^ kSoundStream);
    std::vector<float> note;
    for (const NoteEvent& event : sequence.notes) {
        const Instrument& instrument = score.instruments[event.instrument];
        if (instrument.kind == InstrumentKind::Tone) {
            RenderTone(instrument, event, kSampleRate, random, note);
        } else {
            RenderDrum(instrument, event, kSampleRate, random, note);
        }
        MixNote(instrument, static_cast<size_t>(std::llround(event.time * kSampleRate)), note, buses);
    }

    // Only the dry channels are moved out; the two sends are still needed from buses below.
    StereoAudio audio{kSampleRate, std::move(buses.left), std::move(buses.right)};
    Reverb reverb(score.reverbSize, score.reverbDamp, kSampleRate);
    reverb.Process(buses.reverb, audio.left, audio.right);
    PingPongDelay delay(score.delaySteps * score.StepSeconds(), score.delayFeedback, kSampleRate);
    delay.Process(buses.delay, audio.left, audio.right);
    // Runs before the first Normalise, because an offset would inflate the measured peak.
    RemoveRumble(audio.left, kSampleRate);
    RemoveRumble(audio.right, kSampleRate);
    // Compress at a known level so the threshold means the same for every song.
    Normalise(audio, 1.0f);
    Compress(audio);
    // Fading after compression keeps the compressor from raising its gain as the tail gets
    // quieter. The last Normalise must follow both steps, since either can lower the peak.
    FadeOut(audio);
    Normalise(audio, kPeakLevel);
    return audio;
}

}  // namespace synth
