/*
 * Translates musical names into numbers: a note name into a pitch class, a scale name into
 * semitone steps, and a scale degree into a MIDI pitch. Unknown names give an empty optional
 * rather than a default.
 */
#include "content/synth/Scale.h"

#include <array>
#include <string>
#include <utility>

namespace synth {

std::optional<int> ParsePitchClass(std::string_view name) {
    static constexpr std::array<std::pair<char, int>, 7> letters = {
        {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}}};
    if (name.empty() || name.size() > 2) return std::nullopt;
    std::optional<int> base;
    for (const auto& [letter, pitch] : letters) {
        if (letter == name[0]) base = pitch;
    }
    if (!base) return std::nullopt;
    if (name.size() == 1) return base;
    if (name[1] == '#') return (*base + 1) % 12;
    // Adding 11 instead of subtracting 1 keeps the remainder positive: "Cb" gives 11. In the same
    // way "B#" wraps to 0 above.
    if (name[1] == 'b') return (*base + 11) % 12;
    return std::nullopt;
}

std::optional<std::vector<int>> ScaleIntervals(std::string_view name) {
    static const std::vector<std::pair<std::string, std::vector<int>>> scales = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},          {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},         {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"lydian", {0, 2, 4, 6, 7, 9, 11}},         {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"harmonic-minor", {0, 2, 3, 5, 7, 8, 11}}, {"pentatonic-major", {0, 2, 4, 7, 9}},
        {"pentatonic-minor", {0, 3, 5, 7, 10}},
    };
    for (const auto& [scaleName, intervals] : scales) {
        if (scaleName == name) return intervals;
    }
    return std::nullopt;
}

// The scale must not be empty, because its size is used as a divisor. The result is not limited to
// the MIDI range.
int DegreeToMidi(int rootPitchClass, const std::vector<int>& scale, int baseOctave, int degree,
                 int accidental) {
    const int size = static_cast<int>(scale.size());
    const int index = degree - 1;
    // Floor division so degree 0 and below step down into the octave underneath.
    const int octave = index >= 0 ? index / size : -((-index + size - 1) / size);
    const int inScale = index - octave * size;
    // For C major in octave 4, degree 8 has octave 1 and inScale 0, giving 72. Degree 0 has octave
    // -1 and inScale 6, giving 60 + 11 - 12 = 59, the B below.
    return 12 * (baseOctave + 1) + rootPitchClass + scale[inScale] + 12 * octave + accidental;
}

}  // namespace synth
