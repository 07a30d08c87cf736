/*
 * Splits a tagged string into runs of one colour in a single scan, keeping a stack of the colours
 * in force. ParseRichText tries for a tag at each '<', ReadOpenTag measures and decodes an opening
 * one, and Append adds the text between tags to the runs.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Color.h"

namespace engine {

namespace {

constexpr std::string_view openTag = "<color=";
constexpr std::string_view closeTag = "</color>";

void Append(std::vector<TextRun>& runs, std::string_view text, const glm::vec4& color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}

// Length of an opening tag at the start of `text` and its colour; 0 when it is not one.
size_t ReadOpenTag(std::string_view text, glm::vec4& color) {
    if (!text.starts_with(openTag)) return 0;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view value = text.substr(openTag.size(), end - openTag.size());
    // The size check keeps a lone quote from counting as both the opening and the closing mark.
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    const std::optional<glm::vec4> parsed = ParseColor(value);
    if (!parsed) return 0;
    color = *parsed;
    return end + 1;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor) {
    std::vector<TextRun> runs;
    // The base colour at the bottom is never popped, so back() is valid throughout.
    std::vector<glm::vec4> colors{baseColor};
    size_t plainStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        glm::vec4 color{1.0f};
        const size_t opened = ReadOpenTag(text.substr(at), color);
        const bool closes = text.substr(at).starts_with(closeTag) && colors.size() > 1;
        if (opened == 0 && !closes) {
            // plainStart stays behind, so this '<' goes out with the plain text around it.
            ++at;
            continue;
        }
        Append(runs, text.substr(plainStart, at - plainStart), colors.back());
        if (opened > 0) {
            colors.push_back(color);
            at += opened;
        } else {
            colors.pop_back();
            at += closeTag.size();
        }
        plainStart = at;
    }
    // The text after the last tag takes whatever colour is still open.
    Append(runs, text.substr(plainStart), colors.back());
    return runs;
}

}  // namespace engine
