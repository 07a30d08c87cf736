// A parsed song score: global settings, instruments, sections of step patterns, and the arrangement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Holds a song as plain values that the parser fills in and the sequencer reads. Links between the
// parts are vector positions: Pattern::instrument indexes Score::instruments and
// Score::arrangement indexes Score::sections, so reordering either vector breaks them. A Section
// owns its patterns, and a pattern shorter than its section is repeated to fill it.
enum class InstrumentKind { Kick, Snare, Hat, Tone };
enum class Wave { Sine, Triangle, Saw, Square, Pulse, Fm, Pluck };

// One flat parameter set; each kind of instrument reads the fields it needs.
struct Instrument {
    std::string name;
    InstrumentKind kind = InstrumentKind::Tone;
    double gain = 0.5;
    double pan = 0.0;
    double reverb = 0.1;
    double delay = 0.0;
    // Tone voices.
    Wave wave = Wave::Saw;
    int octave = 4;
    int chord = 1;
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.6;
    double release = 0.15;
    double gate = 0.9;
    double cutoff = 3000.0;
    double resonance = 0.1;
    double filterEnv = 1.0;
    double filterDecay = 0.2;
    double detune = 0.0;
    double sub = 0.0;
    double width = 0.5;
    double ratio = 2.0;
    double index = 1.0;
    double vibrato = 0.0;
    double vibratoRate = 5.0;
    // Drums.
    double pitch = 50.0;
    double sweep = 3.0;
    double noise = 0.5;
    double click = 0.3;
    double drive = 0.0;
    double openDecay = 0.3;
};

enum class StepKind { Rest, Hold, Note };

struct Step {
    StepKind kind = StepKind::Rest;
    // Counted from 1, while octave below is an offset added to the instrument's own octave.
    int degree = 1;
    int octave = 0;
    int accidental = 0;
    double velocity = 0.8;
    bool open = false;
};

struct Pattern {
    int instrument = 0;
    int line = 0;
    std::vector<Step> steps;
};

struct Section {
    std::string name;
    int bars = 1;
    // Source line of the declaration, kept so that an error found after the section was read can
    // still point to it.
    int line = 0;
    std::vector<Pattern> patterns;
};

struct Score {
    std::string title;
    uint64_t seed = 1;
    double tempo = 120.0;
    int stepsPerBar = 16;
    int rootPitchClass = 0;
    std::vector<int> scale;
    double swing = 0.0;
    double humanizeSeconds = 0.0;
    double humanizeVelocity = 0.0;
    double reverbSize = 0.6;
    double reverbDamp = 0.4;
    int delaySteps = 3;
    double delayFeedback = 0.3;
    std::vector<Instrument> instruments;
    std::vector<Section> sections;
    std::vector<int> arrangement;

    // A beat is a quarter of a bar, so tempo 120 with 16 steps gives 60 / 120 / 4 = 0.125 seconds.
    [[nodiscard]] double StepSeconds() const { return 60.0 / tempo / (stepsPerBar / 4.0); }
};

}  // namespace synth
