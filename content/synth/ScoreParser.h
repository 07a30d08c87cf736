// Reads the text score format of content/songs (described in content/songs/README.md) into a Score.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/synth/Score.h"

namespace synth {

struct ParseError {
    int line = 0;
    std::string message;
};

struct ParseResult {
    std::optional<Score> score;
    ParseError error;

    [[nodiscard]] bool Ok() const { return score.has_value(); }
    // "source:line: message", the form editors and build logs link to.
    [[nodiscard]] std::string Describe(std::string_view source) const;
};

[[nodiscard]] ParseResult ParseScore(std::string_view text);
[[nodiscard]] ParseResult ParseScoreFile(const std::filesystem::path& path);

}  // namespace synth
