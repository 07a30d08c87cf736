// Colours of the user-interface controls: RGBA in 0..1, read from "#RRGGBB" / "#RRGGBBAA" texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

// nullopt when the text is not a hex colour.
[[nodiscard]] std::optional<glm::vec4> ParseColor(std::string_view text);
[[nodiscard]] std::string FormatColor(const glm::vec4& color);
// A colour property of a template: a hex text or [r, g, b(, a)]; `fallback` when absent or malformed.
[[nodiscard]] glm::vec4 ReadColor(const nlohmann::json& properties, const char* key,
                                  const glm::vec4& fallback);

}  // namespace engine
