// Options of lumatrek-analyze.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace lumatrek {

struct AnalyzeCommandLine {
    std::string songFolder;
    // Where the level CSV files go; not needed with --evaluate.
    std::string outputFolder;
    std::string groundTruthFolder;
    std::string settingsFile;
    std::optional<unsigned long long> seed;
    std::optional<float> onsetThreshold;
    // The evaluation times aubio's tools on each song unless told not to.
    bool timePeer = true;
    bool help = false;
};

// Parses argv (without the program name); a bad option fails it with what is wrong.
[[nodiscard]] engine::Result<AnalyzeCommandLine> ParseAnalyzeCommandLine(
    const std::vector<std::string>& arguments);
[[nodiscard]] const char* AnalyzeUsageText();

}  // namespace lumatrek
