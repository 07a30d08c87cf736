// A surface description shared by every renderer that names it: float and colour properties by name
// ("_Index", "_Color1", ...) plus how it is lit and blended. Changing a shared material changes every
// object drawn with it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

namespace engine {

class Material {
public:
    using FloatMap = std::map<std::string, float, std::less<>>;
    using ColorMap = std::map<std::string, glm::vec4, std::less<>>;

    // A plain white, lit, opaque material.
    explicit Material(std::string name) : name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name; }

    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    [[nodiscard]] glm::vec4 GetColor(std::string_view key, glm::vec4 fallback = glm::vec4(1.0f)) const;
    void SetColor(std::string_view key, const glm::vec4& value);
    [[nodiscard]] bool HasFloat(std::string_view key) const { return floats.find(key) != floats.end(); }
    [[nodiscard]] bool HasColor(std::string_view key) const { return colors.find(key) != colors.end(); }
    // Every property, for a renderer that hands them all to its shader.
    [[nodiscard]] const FloatMap& Floats() const { return floats; }
    [[nodiscard]] const ColorMap& Colors() const { return colors; }

    // Drawn at full colour without lighting.
    bool unlit = false;
    // Blended by alpha instead of drawn opaque.
    bool transparent = false;

private:
    std::string name;
    FloatMap floats;
    ColorMap colors = {{"_Color", glm::vec4(1.0f)}};
};

}  // namespace engine
