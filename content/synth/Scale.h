// Keys and scales: note names, scale intervals, and the mapping of a scale degree to a MIDI pitch.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace synth {

// "C", "F#", "Bb" -> 0..11.
[[nodiscard]] std::optional<int> ParsePitchClass(std::string_view name);
// "major", "minor", "dorian", ... -> semitones above the root.
[[nodiscard]] std::optional<std::vector<int>> ScaleIntervals(std::string_view name);
// Degree 1 is the root in the given octave (MIDI octave numbering, C4 = 60); degrees past the scale wrap
// upwards.
[[nodiscard]] int DegreeToMidi(int rootPitchClass, const std::vector<int>& scale, int baseOctave, int degree,
                               int accidental);

}  // namespace synth
