/*
 * Looks up and sets a material's float and colour properties by name. Reading a missing name gives
 * the fallback and adds nothing.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(std::string_view key, float fallback) const {
    const auto found = floats.find(key);
    return found == floats.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view key, float value) {
    // The maps compare text views directly, so changing an existing property builds no string;
    // only a new name is copied into a key.
    if (const auto found = floats.find(key); found != floats.end()) {
        found->second = value;
    } else {
        floats.emplace(std::string(key), value);
    }
}

glm::vec4 Material::GetColor(std::string_view key, glm::vec4 fallback) const {
    const auto found = colors.find(key);
    return found == colors.end() ? fallback : found->second;
}

void Material::SetColor(std::string_view key, const glm::vec4& value) {
    if (const auto found = colors.find(key); found != colors.end()) {
        found->second = value;
    } else {
        colors.emplace(std::string(key), value);
    }
}

}  // namespace engine
