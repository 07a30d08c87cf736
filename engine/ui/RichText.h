// Rich-text colour tags of the texts: <color='#FF0042'>失误</color> (quotes optional, tags may nest)
// split a text into runs of one colour each. Anything else, unmatched tags included, is plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct TextRun {
    std::string text;
    glm::vec4 color{1.0f};
    bool operator==(const TextRun&) const = default;
};

// Runs in reading order; neighbouring runs of the same colour are merged, empty runs dropped.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor);

}  // namespace engine
