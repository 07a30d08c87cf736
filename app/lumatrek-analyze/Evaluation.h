// The --evaluate mode: analyses every song below a folder in one pass each and scores it against its ground
// truth (true onsets, their loudness where known, true tempo) and against a peer detector's onset lists
// beside the truth, printing a line per song, totals per subfolder and for all, with the time of the pass
// beside the time aubio's own tools take on the same file; problems go to `errors`.
#pragma once

#include <filesystem>
#include <ostream>

#include "src/tools/AnalyserOptions.h"

namespace lumatrek {

// The truth of song folder/REL.mp3 is ground-truth folder/REL.onsets.csv ("time,voices[,velocity]") and
// REL.tempo; REL.peer-LABEL.onsets.csv are the peer's onsets at one setting (LABEL "default" for its
// defaults) and REL.peer.beats.csv its beats. `timePeer` runs aubio's tools on every song to time them.
// Returns the process exit status: 0, or 1 when the ground-truth folder is missing or a song could not be
// read, decoded, analysed or compared; with no song compared there is no total.
int EvaluateSongs(const std::filesystem::path& songFolder, const std::filesystem::path& groundTruthFolder,
                  const AnalyserOptions& options, bool timePeer, std::ostream& out, std::ostream& errors);

}  // namespace lumatrek
