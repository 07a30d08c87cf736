/*
 * Synthesises a single percussion hit into a mono buffer. RenderDrum sizes and clears the buffer
 * from the instrument's decay, then picks a renderer by kind, and the kick, snare and hat
 * renderers fill exactly the length they are given. They draw one random number per sample from
 * the caller's generator, so changing the length of one hit alters the noise of the hits rendered
 * after it.
 */
#include "content/synth/DrumVoice.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/synth/Envelope.h"
#include "content/synth/Filter.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Soft saturation, divided by tanh(1 + drive) so that an input of 1 still comes out as 1. With
// drive 1, a sample of 0.5 becomes tanh(1) / tanh(2), about 0.79: quiet parts rise while the peak
// holds. A drive of 0 or less bypasses the curve.
double Shape(double sample, double drive) {
    if (drive <= 0.0) return sample;
    return std::tanh(sample * (1.0 + drive)) / std::tanh(1.0 + drive);
}

void RenderKick(const Instrument& kick, const NoteEvent& note, int sampleRate, Random& random,
                std::vector<float>& out) {
    double phase = 0.0;
    Filter clickFilter;
    clickFilter.Set(3000.0, 0.2, sampleRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = kick.pitch * (1.0 + kick.sweep * std::exp(-t / 0.02));
        // Phase is summed in cycles because the frequency changes on every sample; computing it as
        // frequency times t would bend the sweep. With pitch 50 and sweep 3 the kick starts at 200
        // Hz and is near 105 Hz after 20 ms.
        phase += frequency / sampleRate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t * kSettleConstants / kick.decay);
        const double click = kick.click * clickFilter.Process(random.Bipolar()).high * std::exp(-t / 0.004);
        out[i] = static_cast<float>(Shape(body + click, kick.drive) * note.velocity);
    }
}

void RenderSnare(const Instrument& snare, const NoteEvent& note, int sampleRate, Random& random,
                 std::vector<float>& out) {
    double phaseA = 0.0;
    double phaseB = 0.0;
    Filter noiseFilter;
    noiseFilter.Set(snare.cutoff, 0.3, sampleRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = snare.pitch * (1.0 + snare.sweep * std::exp(-t / 0.012));
        phaseA += frequency / sampleRate;
        phaseB += frequency * 1.47 / sampleRate;
        // The tonal part dies with a fixed 35 ms time constant; snare.decay lengthens only the
        // rattle.
        const double tone =
            (std::sin(kTwoPi * phaseA) + 0.4 * std::sin(kTwoPi * phaseB)) * std::exp(-t / 0.035);
        const double rattle =
            noiseFilter.Process(random.Bipolar()).high * std::exp(-t * kSettleConstants / snare.decay);
        out[i] = static_cast<float>(Shape((1.0 - snare.noise) * tone + snare.noise * rattle, snare.drive) *
                                    note.velocity);
    }
}

void RenderHat(const Instrument& hat, const NoteEvent& note, int sampleRate, Random& random,
               std::vector<float>& out) {
    // Inharmonic square partials give the metallic ring; noise gives the hiss.
    static constexpr std::array<double, 6> kPartials = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
    std::array<double, 6> phases = {};
    Filter highPass;
    highPass.Set(hat.cutoff, 0.2, sampleRate);
    // Must match the choice in RenderDrum, which sized the buffer; otherwise an open hat would be
    // cut short or padded with near silence.
    const double decay = note.open ? hat.openDecay : hat.decay;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double metal = 0.0;
        for (size_t p = 0; p < kPartials.size(); ++p) {
            phases[p] += hat.pitch * kPartials[p] / sampleRate;
            // Wrapping into [0, 1) lets the comparison with 0.5 below act as a square wave.
            phases[p] -= std::floor(phases[p]);
            metal += phases[p] < 0.5 ? 1.0 : -1.0;
        }
        // The divisor is the number of partials and keeps the metal part within -1 to 1, so it has
        // to follow the size of kPartials.
        const double source = hat.noise * random.Bipolar() + (1.0 - hat.noise) * metal / 6.0;
        out[i] = static_cast<float>(highPass.Process(source).high * std::exp(-t * kSettleConstants / decay) *
                                    note.velocity);
    }
}

}  // namespace

void RenderDrum(const Instrument& instrument, const NoteEvent& note, int sampleRate, Random& random,
                std::vector<float>& out) {
    // A decay of 0.5 s at 44100 Hz gives about 26461 samples, where the envelope has fallen to
    // e^-7.2, below 0.001.
    const double decay =
        instrument.kind == InstrumentKind::Hat && note.open ? instrument.openDecay : instrument.decay;
    // Decays settle to about -52 dB; the render stops a little past that.
    out.assign(static_cast<size_t>(decay * 1.2 * sampleRate) + 1, 0.0f);
    switch (instrument.kind) {
        case InstrumentKind::Kick:
            RenderKick(instrument, note, sampleRate, random, out);
            break;
        case InstrumentKind::Snare:
            RenderSnare(instrument, note, sampleRate, random, out);
            break;
        case InstrumentKind::Hat:
            RenderHat(instrument, note, sampleRate, random, out);
            break;
        case InstrumentKind::Tone:
            break;
    }
}

}  // namespace synth
