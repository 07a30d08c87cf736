/*
 * Walks the arrangement section by section and step by step, and writes a NoteEvent for each note
 * that starts there. A running sectionStart carries the time forward, and all random changes come
 * from one generator seeded by the score, so the order of draws is part of the result. Patterns
 * must not be empty and indices must be valid, which the parser ensures.
 */
#include "content/synth/Sequencer.h"

#include <algorithm>

#include "content/synth/Random.h"
#include "content/synth/Scale.h"

namespace synth {
namespace {

// Held steps after a note lengthen it.
int NoteSteps(const std::vector<Step>& steps, size_t start) {
    // Stops at the end of the pattern, so a note does not reach into the next repeat. Note, hold,
    // hold, rest gives 3.
    int length = 1;
    for (size_t i = start + 1; i < steps.size() && steps[i].kind == StepKind::Hold; ++i) ++length;
    return length;
}

}  // namespace

Sequence BuildSequence(const Score& score) {
    Sequence sequence;
    Random random(score.seed);
    const double stepSeconds = score.StepSeconds();
    const int stepsPerBeat = score.stepsPerBar / 4;
    double sectionStart = kLeadInSeconds;
    for (const int sectionIndex : score.arrangement) {
        const Section& section = score.sections[sectionIndex];
        const int sectionSteps = section.bars * score.stepsPerBar;
        for (int step = 0; step < sectionSteps; ++step) {
            // Swing pushes the off-beat of each pair of steps late; odd subdivisions of the beat have no
            // pairs.
            const bool swung = stepsPerBeat % 2 == 0 && step % 2 == 1;
            // With steps of 0.125 seconds and swing 0.5, an off-beat step comes 0.0625 seconds
            // late.
            const double stepTime =
                sectionStart + step * stepSeconds + (swung ? score.swing * stepSeconds : 0.0);
            for (const Pattern& pattern : section.patterns) {
                const size_t index = static_cast<size_t>(step) % pattern.steps.size();
                const Step& current = pattern.steps[index];
                if (current.kind != StepKind::Note) continue;
                const Instrument& instrument = score.instruments[pattern.instrument];
                // One draw for time and then one for velocity, shared by all voices of a chord.
                // Swapping or skipping draws changes every later note for the same seed.
                const double jitter = random.Bipolar() * score.humanizeSeconds;
                const double velocity = std::clamp(
                    current.velocity * (1.0 + random.Bipolar() * score.humanizeVelocity), 0.05, 1.0);
                const double time = std::max(stepTime + jitter, 0.0);
                const double length = NoteSteps(pattern.steps, index) * stepSeconds * instrument.gate;
                if (instrument.kind != InstrumentKind::Tone) {
                    sequence.notes.push_back(
                        NoteEvent{time, length, pattern.instrument, 0, velocity, current.open});
                    continue;
                }
                // Voices stack on every second scale degree, so degree 1 with chord 3 gives
                // degrees 1, 3 and 5.
                for (int voice = 0; voice < instrument.chord; ++voice) {
                    const int midi =
                        DegreeToMidi(score.rootPitchClass, score.scale, instrument.octave + current.octave,
                                     current.degree + 2 * voice, current.accidental);
                    sequence.notes.push_back(
                        NoteEvent{time, length, pattern.instrument, midi, velocity, false});
                }
            }
        }
        // Advances by the plain grid, so swing and jitter do not add up across sections.
        sectionStart += sectionSteps * stepSeconds;
    }
    // Jitter can put notes out of order. The stable sort keeps notes with equal times in the order
    // they were added.
    std::stable_sort(sequence.notes.begin(), sequence.notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.time < b.time; });
    sequence.endSeconds = sectionStart;
    return sequence;
}

}  // namespace synth
