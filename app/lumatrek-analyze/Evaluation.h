// The --evaluate mode: analyses every song of a folder in one pass each and scores it against the
// synthesiser's ground truth (true onsets, true tempo), printing a line per song and the totals with the
// time of the pass beside the time aubio's own tools take on the same file; problems go to `errors`.
#pragma once

#include <filesystem>
#include <ostream>

#include "src/tools/AnalyserOptions.h"

namespace lumatrek {

// Returns the process exit status: 0, or 1 when the ground-truth folder is missing or a song could not be
// read, decoded, analysed or compared; with no song compared there is no total.
int EvaluateSongs(const std::filesystem::path& songFolder, const std::filesystem::path& groundTruthFolder,
                  const AnalyserOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace lumatrek
