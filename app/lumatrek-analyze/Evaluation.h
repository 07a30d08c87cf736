// The --evaluate mode: analyses every song of a folder in one pass each and scores its onsets against
// the synthesiser's true onsets, printing a line per song and the total.
#pragma once

#include <filesystem>
#include <ostream>

#include "src/tools/AnalyserOptions.h"

namespace lumatrek {

// Returns the process exit status: 0, or 1 when a song could not be read, decoded or analysed.
int EvaluateSongs(const std::filesystem::path& songFolder, const std::filesystem::path& groundTruthFolder,
                  const AnalyserOptions& options, std::ostream& out);

}  // namespace lumatrek
