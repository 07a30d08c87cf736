/*
 * Builds the game's short sounds from code instead of recordings. Each recipe seeds a generator
 * from a name, renders tone and drum voices into one mono mix, shapes that mix and hands it to
 * Room, which makes it stereo. A constant table pairs the recipes with resource names and target
 * peaks. RenderEffect runs the recipe of a table entry, then scales the result to the entry's peak
 * and fades its end, so levels inside a recipe matter only relative to each other.
 */
#include "content/sfx/SoundEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "content/synth/DrumVoice.h"
#include "content/synth/Filter.h"
#include "content/synth/Random.h"
#include "content/synth/Reverb.h"
#include "content/synth/ToneVoice.h"

namespace sfx {
namespace {

constexpr int kRate = synth::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Room for the reverb to ring out after the dry sound.
constexpr double kReverbTail = 0.35;
// Length of the closing fade in samples per channel, so its duration depends on the sample rate.
constexpr size_t kFadeSamples = 256;

// The same name always gives the same noise.
uint64_t SeedOf(std::string_view name) {
    // This is the 64-bit FNV-1a hash. The cast to uint8_t keeps a char above 127 from being
    // sign-extended, so the seed does not depend on whether char is signed. Renaming a seed string
    // changes the noise drawn from it.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return hash;
}

// The generator is passed by reference and shared by the voices of one effect, so reordering the
// calls in a recipe can change its sound.
std::vector<float> Tone(const synth::Instrument& instrument, int midi, double length, double velocity,
                        synth::Random& random) {
    synth::NoteEvent note;
    note.midi = midi;
    note.length = length;
    note.velocity = velocity;
    std::vector<float> out;
    synth::RenderTone(instrument, note, kRate, random, out);
    return out;
}

std::vector<float> Drum(const synth::Instrument& instrument, double velocity, synth::Random& random) {
    synth::NoteEvent note;
    note.velocity = velocity;
    std::vector<float> out;
    synth::RenderDrum(instrument, note, kRate, random, out);
    return out;
}

// Mixes by addition and grows the mix as needed, never shortening it. A part of 100 samples placed
// at sample 50 of a 120-sample mix extends it to 150, and 70 samples overlap. Nothing is clipped
// here; sums above 1 are scaled down later in RenderEffect.
void AddAt(std::vector<float>& mix, const std::vector<float>& part, double seconds, double gain) {
    const size_t start = static_cast<size_t>(seconds * kRate);
    if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(part[i] * gain);
}

void LowPass(std::vector<float>& samples, double cutoff) {
    // The filter carries its state from sample to sample, so each call starts a new one and must
    // run through the samples in order.
    synth::Filter filter;
    filter.Set(cutoff, 0.1, kRate);
    for (float& sample : samples) sample = static_cast<float>(filter.Process(sample).low);
}

// Soft clipping: the pluck's first instant no longer outweighs its body once normalised.
void Saturate(std::vector<float>& samples, double drive) {
    // Dividing by the peak makes the curve independent of the mix's level, and dividing by
    // tanh(drive) maps the peak to exactly 1. With a drive of 4, a sample at half the peak comes
    // out near 0.96. Silence returns early, since it would divide by zero.
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak <= 0.0f) return;
    for (float& sample : samples)
        sample = static_cast<float>(std::tanh(drive * sample / peak) / std::tanh(drive));
}

// The dry sound in both channels plus a little room, which gives the chimes their width.
synth::StereoAudio Room(const std::vector<float>& dry, double send) {
    synth::StereoAudio audio;
    // The tail is added only when something is sent to the reverb. With a send of 0 the length
    // stays that of the dry sound and both channels remain identical.
    const size_t frames = dry.size() + (send > 0.0 ? static_cast<size_t>(kReverbTail * kRate) : 0);
    audio.left.assign(frames, 0.0f);
    std::copy(dry.begin(), dry.end(), audio.left.begin());
    audio.right = audio.left;
    if (send > 0.0) {
        std::vector<float> wet(dry.size());
        std::transform(dry.begin(), dry.end(), wet.begin(),
                       [send](float s) { return static_cast<float>(s * send); });
        synth::Reverb(0.35, 0.5, kRate).Process(wet, audio.left, audio.right);
    }
    return audio;
}

// Sets just the fields the tone recipes share; the others keep their defaults, and a caller
// adjusts the returned copy, as Bell does with ratio and index.
synth::Instrument ToneInstrument(synth::Wave wave, double attack, double decay, double sustain,
                                 double release, double cutoff) {
    synth::Instrument instrument;
    instrument.kind = synth::InstrumentKind::Tone;
    instrument.wave = wave;
    instrument.attack = attack;
    instrument.decay = decay;
    instrument.sustain = sustain;
    instrument.release = release;
    instrument.cutoff = cutoff;
    return instrument;
}

// A bell: frequency modulation whose brightness falls with the envelope.
synth::Instrument Bell(double decay) {
    synth::Instrument bell = ToneInstrument(synth::Wave::Fm, 0.002, decay, 0.0, decay * 0.5, 9000.0);
    bell.ratio = 3.0;
    bell.index = 1.6;
    return bell;
}

synth::StereoAudio Click() {
    synth::Random random(SeedOf("Click_002"));
    synth::Instrument tick;
    tick.kind = synth::InstrumentKind::Hat;
    tick.pitch = 420.0;
    tick.cutoff = 3500.0;
    tick.noise = 0.6;
    tick.decay = 0.025;
    std::vector<float> mix;
    AddAt(mix, Drum(tick, 0.8, random), 0.0, 0.5);
    AddAt(mix, Tone(ToneInstrument(synth::Wave::Sine, 0.001, 0.04, 0.0, 0.02, 3000.0), 84, 0.03, 1.0, random),
          0.0, 0.9);
    // Filtering after the mix dulls the tick and the sine together.
    LowPass(mix, 5000.0);
    return Room(mix, 0.0);
}

synth::StereoAudio Shoot() {
    synth::Random random(SeedOf("Shoot2"));
    synth::Instrument pluck = ToneInstrument(synth::Wave::Pluck, 0.001, 0.3, 0.0, 0.05, 7000.0);
    std::vector<float> mix;
    AddAt(mix, Tone(pluck, 76, 0.18, 1.0, random), 0.0, 1.0);
    AddAt(mix, Tone(ToneInstrument(synth::Wave::Sine, 0.001, 0.06, 0.0, 0.03, 8000.0), 88, 0.05, 1.0, random),
          0.0, 0.35);
    // Saturating before Room compresses the pluck and the sine but leaves the reverb tail
    // uncompressed.
    Saturate(mix, 4.0);
    return Room(mix, 0.15);
}

synth::StereoAudio Miss() {
    synth::Random random(SeedOf("Star_001"));
    synth::Instrument thud;
    thud.kind = synth::InstrumentKind::Kick;
    thud.pitch = 55.0;
    thud.sweep = 1.2;
    thud.decay = 0.3;
    thud.click = 0.05;
    std::vector<float> mix;
    AddAt(mix, Drum(thud, 1.0, random), 0.0, 1.0);
    AddAt(mix,
          Tone(ToneInstrument(synth::Wave::Triangle, 0.004, 0.2, 0.0, 0.08, 600.0), 40, 0.15, 0.8, random),
          0.0, 0.5);
    // The cutoff lies below the triangle's own 600, so it darkens both parts while note 40, about
    // 82 Hz, still passes.
    LowPass(mix, 420.0);
    return Room(mix, 0.0);
}

synth::StereoAudio Buzz() {
    synth::Random random(SeedOf("Bomb"));
    synth::Instrument buzz = ToneInstrument(synth::Wave::Saw, 0.005, 0.35, 0.3, 0.1, 900.0);
    buzz.detune = 25.0;
    buzz.sub = 0.5;
    buzz.resonance = 0.3;
    buzz.vibrato = 60.0;
    buzz.vibratoRate = 12.0;
    synth::Instrument crunch;
    crunch.kind = synth::InstrumentKind::Snare;
    crunch.pitch = 120.0;
    crunch.noise = 0.9;
    crunch.decay = 0.2;
    crunch.cutoff = 2000.0;
    std::vector<float> mix;
    AddAt(mix, Tone(buzz, 38, 0.3, 1.0, random), 0.0, 1.0);
    AddAt(mix, Drum(crunch, 1.0, random), 0.0, 0.6);
    // A fast tremolo turns the low saw into a buzz.
    for (size_t i = 0; i < mix.size(); ++i) {
        // The factor swings between 0.5 and 1.0, 28 times a second, so it never boosts or inverts
        // a sample. It acts on the whole mix, the snare included.
        const double t = static_cast<double>(i) / kRate;
        mix[i] = static_cast<float>(mix[i] * (0.75 + 0.25 * std::sin(kTwoPi * 28.0 * t)));
    }
    return Room(mix, 0.0);
}

synth::StereoAudio Chime() {
    synth::Random random(SeedOf("Coin_001"));
    std::vector<float> mix;
    AddAt(mix, Tone(Bell(0.6), 83, 0.45, 0.9, random), 0.0, 1.0);
    // Starts 0.07 s in, while the first bell still sounds, and five semitones above it.
    AddAt(mix, Tone(Bell(0.7), 88, 0.5, 1.0, random), 0.07, 1.0);
    return Room(mix, 0.3);
}

synth::StereoAudio Coin() {
    synth::Random random(SeedOf("coin"));
    const synth::Instrument blip = ToneInstrument(synth::Wave::Square, 0.001, 0.12, 0.2, 0.04, 4000.0);
    std::vector<float> mix;
    AddAt(mix, Tone(blip, 86, 0.06, 0.8, random), 0.0, 1.0);
    // Begins just as the first blip's 0.06 s length ends, so the two run together as one rising
    // step of seven semitones.
    AddAt(mix, Tone(blip, 93, 0.12, 0.9, random), 0.06, 1.0);
    return Room(mix, 0.15);
}

// One note of the result jingle; the third star adds the octave.
synth::StereoAudio StarNote(std::string_view name, int midi, bool octave) {
    synth::Random random(SeedOf(name));
    const synth::Instrument shimmer = ToneInstrument(synth::Wave::Triangle, 0.003, 0.3, 0.0, 0.15, 6000.0);
    std::vector<float> mix;
    AddAt(mix, Tone(Bell(0.5), midi, 0.35, 1.0, random), 0.0, 0.8);
    AddAt(mix, Tone(shimmer, midi + 12, 0.25, 0.8, random), 0.0, 0.4);
    // The interval is five semitones, not twelve: for the third star 91 + 5 = 96, which is an
    // octave above the first star's 84.
    if (octave) AddAt(mix, Tone(Bell(0.6), midi + 5, 0.4, 0.9, random), 0.06, 0.7);
    return Room(mix, 0.35);
}

// The three stars climb a major chord: 84, 88 and 91.
synth::StereoAudio Star1() {
    return StarNote("star_1", 84, false);
}
synth::StereoAudio Star2() {
    return StarNote("star_2", 88, false);
}
synth::StereoAudio Star3() {
    return StarNote("star_3", 91, true);
}

// The UI click sits lowest; hits and rewards near -6 dBFS.
constexpr std::array<SoundEffect, 9> kEffects = {{
    {"Click_002", 0.35f, Click},
    {"Shoot2", 0.5f, Shoot},
    {"Star_001", 0.5f, Miss},
    {"Bomb", 0.5f, Buzz},
    {"Coin_001", 0.5f, Chime},
    {"coin", 0.45f, Coin},
    {"star_1", 0.5f, Star1},
    {"star_2", 0.5f, Star2},
    {"star_3", 0.5f, Star3},
}};

}  // namespace

// The span points into a constant table with static lifetime, so callers may keep it.
std::span<const SoundEffect> SoundEffects() {
    return kEffects;
}

synth::StereoAudio RenderEffect(const SoundEffect& effect) {
    synth::StereoAudio audio = effect.render();
    // One peak is taken over both channels and one gain applied to both, which keeps the stereo
    // balance. A measured peak of 0.8 with a target of 0.5 gives a gain of 0.625; a silent effect
    // gets 0 instead of a division by zero.
    float peak = 0.0f;
    for (const std::vector<float>* channel : {&audio.left, &audio.right}) {
        for (const float sample : *channel) peak = std::max(peak, std::abs(sample));
    }
    const float gain = peak > 0.0f ? effect.peak / peak : 0.0f;
    const size_t frames = audio.Frames();
    for (std::vector<float>* channel : {&audio.left, &audio.right}) {
        for (size_t i = 0; i < frames; ++i) {
            const size_t left = frames - i;
            // The fade is linear over the last samples: 255/256, then down to 1/256 on the final
            // one, which avoids a click at the cut.
            const float fade = left < kFadeSamples ? static_cast<float>(left) / kFadeSamples : 1.0f;
            (*channel)[i] *= gain * fade;
        }
    }
    return audio;
}

}  // namespace sfx
