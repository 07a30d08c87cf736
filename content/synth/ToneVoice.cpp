/*
 * Renders one tone note into a buffer of mono samples. RenderTone takes the length from the
 * envelope, then for each sample makes a source signal (plucked string, FM pair or one or two
 * oscillators), adds a sine an octave below, and applies the low-pass filter, the envelope and the
 * velocity. Phases run from 0 up to 1 and are wrapped after each step. Starting phases and string
 * noise come from the caller's generator, so its state affects the sound.
 */
#include "content/synth/ToneVoice.h"

#include <cmath>
#include <numbers>

#include "content/synth/Envelope.h"
#include "content/synth/Filter.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kFilterUpdateSamples = 16;

// Band-limited step correction, so saw and pulse edges do not alias into harsh whistles.
double PolyBlep(double phase, double increment) {
    // Just after a wrap the result starts at -1 and rises to 0 within one increment; just before,
    // it climbs from 0 to 1. Subtracted from a saw, this makes both sides of the jump meet at 0.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

double Oscillator(Wave wave, double phase, double increment, double width) {
    switch (wave) {
        case Wave::Sine:
        case Wave::Fm:
        case Wave::Pluck:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has no jumps, so it needs no
            // step correction.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, increment);
        case Wave::Square:
        case Wave::Pulse: {
            const double pulseWidth = wave == Wave::Square ? 0.5 : width;
            const double naive = phase < pulseWidth ? 1.0 : -1.0;
            // The wave rises at phase 0 and falls at pulseWidth. The second phase is shifted so
            // that it reaches 0 exactly at the falling edge.
            return naive + PolyBlep(phase, increment) - PolyBlep(Wrap(phase + 1.0 - pulseWidth), increment);
        }
    }
    return 0.0;
}

// A plucked string: a noise burst circulating in a damped delay line one period long.
class PluckString {
public:
    // The buffer has two slots more than the whole part of the period, so interpolation can read
    // two neighbours that are not yet overwritten. At 48000 Hz and 440 Hz the period is 109.09
    // samples and the buffer holds 111. A brightness of 1 leaves the noise unsmoothed.
    PluckString(double frequency, double decaySeconds, double brightness, int sampleRate, Random& random)
        : period(sampleRate / frequency), line(static_cast<size_t>(period) + 2) {
        double smooth = 0.0;
        for (float& sample : line) {
            smooth += brightness * (random.Bipolar() - smooth);
            sample = static_cast<float>(smooth);
        }
        // The loss per round trip is chosen so that the feedback factor alone reaches 0.001 after
        // decaySeconds: 0.2 seconds at 440 Hz is 88 trips of about 0.924 each.
        feedback = std::pow(0.001, 1.0 / (decaySeconds * frequency));
    }

    double Next() {
        const size_t size = line.size();
        // Adding the size keeps the position from going negative before the cast to an unsigned
        // index.
        const double readPosition = static_cast<double>(writeIndex) - period + static_cast<double>(size);
        const size_t index = static_cast<size_t>(readPosition) % size;
        const double fraction = readPosition - std::floor(readPosition);
        const double delayed = line[index] + fraction * (line[(index + 1) % size] - line[index]);
        // Averaging two neighbouring samples dulls high frequencies a little more on each trip.
        const double output = feedback * 0.5 * (delayed + previous);
        previous = delayed;
        line[writeIndex] = static_cast<float>(output);
        writeIndex = (writeIndex + 1) % size;
        return output;
    }

private:
    // Must stay declared before line, whose size is computed from it during construction.
    double period = 100.0;
    std::vector<float> line;
    size_t writeIndex = 0;
    double previous = 0.0;
    double feedback = 0.99;
};

}  // namespace

void RenderTone(const Instrument& instrument, const NoteEvent& note, int sampleRate, Random& random,
                std::vector<float>& out) {
    const double frequency = 440.0 * std::pow(2.0, (note.midi - 69) / 12.0);
    Envelope envelope(instrument.attack, instrument.decay, instrument.sustain, instrument.release,
                      note.length, sampleRate);
    out.assign(static_cast<size_t>(envelope.LengthSamples()), 0.0f);

    const double detuneRatio = std::pow(2.0, instrument.detune / 1200.0);
    const bool unison = instrument.detune > 0.0;
    // Both phases are drawn for every wave, before the string noise, so this order is part of what
    // a seed reproduces.
    double phaseA = random.Unit();
    double phaseB = random.Unit();
    double subPhase = 0.0;
    double modulatorPhase = 0.0;
    std::vector<PluckString> strings;
    if (instrument.wave == Wave::Pluck) {
        const double brightness = std::clamp(instrument.cutoff / 8000.0, 0.05, 1.0);
        strings.emplace_back(frequency, instrument.decay, brightness, sampleRate, random);
    }

    Filter filter;
    // The filter sweep falls to e^-4, about 2 percent, after filterDecay seconds.
    const double filterTau = instrument.filterDecay * sampleRate / 4.0;
    const double velocityCutoff = 0.6 + 0.4 * note.velocity;
    const double vibratoStep = kTwoPi * instrument.vibratoRate / sampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i);
        // Recomputes the filter only every 16 samples to save work. Sample 0 is included, so the
        // filter is set before its first use.
        if (i % kFilterUpdateSamples == 0) {
            // filterEnv counts octaves: at 1.0 the cutoff starts doubled and sinks back towards
            // its base.
            const double sweep = std::pow(2.0, instrument.filterEnv * std::exp(-t / filterTau));
            filter.Set(instrument.cutoff * sweep * velocityCutoff, instrument.resonance, sampleRate);
        }
        // Vibrato fades in over the first 300 ms, as a singer's would.
        const double vibratoDepth = instrument.vibrato * std::min(1.0, t / (0.3 * sampleRate));
        const double bend = std::pow(2.0, vibratoDepth * std::sin(vibratoStep * t) / 1200.0);
        const double increment = frequency * bend / sampleRate;
        const double envelopeLevel = envelope.Next();

        double sample = 0.0;
        if (instrument.wave == Wave::Pluck) {
            // The string's pitch was fixed when it was built, so vibrato does not bend it.
            sample = strings.front().Next();
        } else if (instrument.wave == Wave::Fm) {
            const double modulation =
                instrument.index * (0.3 + 0.7 * envelopeLevel) * std::sin(kTwoPi * modulatorPhase);
            sample = std::sin(kTwoPi * phaseA + modulation);
            modulatorPhase = Wrap(modulatorPhase + increment * instrument.ratio);
        } else {
            sample = Oscillator(instrument.wave, phaseA, increment * (unison ? detuneRatio : 1.0),
                                instrument.width);
            if (unison) {
                // The two oscillators are tuned up and down by the same ratio, so detune 10 sets
                // them 20 cents apart. Halving the sum keeps the level of a single one.
                sample = 0.5 * (sample + Oscillator(instrument.wave, phaseB, increment / detuneRatio,
                                                    instrument.width));
            }
        }
        sample += instrument.sub * std::sin(kTwoPi * subPhase);
        // Has to advance by the same increment the oscillator was given above, or its step
        // correction would miss the wrap.
        phaseA = Wrap(phaseA + increment * (unison ? detuneRatio : 1.0));
        phaseB = Wrap(phaseB + increment / detuneRatio);
        subPhase = Wrap(subPhase + increment * 0.5);
        out[i] = static_cast<float>(filter.Process(sample).low * envelopeLevel * note.velocity);
    }
}

}  // namespace synth
