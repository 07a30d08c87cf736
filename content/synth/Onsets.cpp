/*
 * Reduces a note sequence to distinct onsets and prints them as CSV text. Notes must arrive in
 * time order, since each is compared only with the latest group.
 */
#include "content/synth/Onsets.h"

#include <cstdio>

namespace synth {

std::vector<Onset> CollectOnsets(const Score& score, const Sequence& sequence) {
    std::vector<Onset> onsets;
    for (const NoteEvent& note : sequence.notes) {
        const std::string& name = score.instruments[note.instrument].name;
        // Measured from the group's first note: onsets at 0, 6 and 12 ms give two groups.
        if (!onsets.empty() && note.time - onsets.back().time < kOnsetMergeSeconds) {
            Onset& group = onsets.back();
            // The added '+' signs stop "hat" from matching inside "hat2".
            const std::string delimited = "+" + group.voices + "+";
            if (delimited.find("+" + name + "+") == std::string::npos) group.voices += "+" + name;
            continue;
        }
        onsets.push_back(Onset{note.time, name});
    }
    return onsets;
}

std::string OnsetsCsv(const std::vector<Onset>& onsets) {
    std::string csv = "time,voices\n";
    for (const Onset& onset : onsets) {
        char time[32] = {};
        std::snprintf(time, sizeof time, "%.4f", onset.time);
        csv += time;
        csv += "," + onset.voices + "\n";
    }
    return csv;
}

}  // namespace synth
