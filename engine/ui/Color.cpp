/*
 * Converts colours between text, JSON and RGBA floats. ReadColor accepts either JSON form and
 * passes texts to ParseColor; any failure gives the whole fallback, never a partly read colour.
 */
#include "engine/ui/Color.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<glm::vec4> ParseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Starting from 1 leaves alpha opaque when the text has only six digits.
    glm::vec4 color{1.0f};
    for (size_t channel = 0; channel < text.size() / 2; ++channel) {
        const int high = HexDigit(text[channel * 2]);
        const int low = HexDigit(text[channel * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

std::string FormatColor(const glm::vec4& color) {
    // Exactly fits the hash sign, eight digits and the terminator; the clamp in byte keeps each
    // channel to two digits.
    char text[10];
    const auto byte = [](float value) {
        return static_cast<int>(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return text;
}

glm::vec4 ReadColor(const nlohmann::json& properties, const char* key, const glm::vec4& fallback) {
    const auto found = properties.find(key);
    if (found == properties.end()) return fallback;
    if (found->is_string()) return ParseColor(found->get<std::string>()).value_or(fallback);
    if (found->is_array() && (found->size() == 3 || found->size() == 4)) {
        glm::vec4 color{1.0f};
        for (size_t i = 0; i < found->size(); ++i) {
            if (!(*found)[i].is_number()) return fallback;
            // Array numbers are stored as given, without clamping to 0..1.
            color[static_cast<int>(i)] = (*found)[i].get<float>();
        }
        return color;
    }
    return fallback;
}

}  // namespace engine
