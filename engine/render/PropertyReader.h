// Reads the JSON properties of a template entry or resource kindly: a missing key keeps the current value,
// a key of the wrong kind or out of range keeps it too and says so once in the log, naming the key.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/FloatRange.h"

namespace engine {

class Component;
class Log;

class PropertyReader {
public:
    static constexpr float lowest = std::numeric_limits<float>::lowest();
    static constexpr float highest = std::numeric_limits<float>::max();

    // Log lines name the component as "<type> on <object path>"; the log is the current engine's.
    PropertyReader(const nlohmann::json& properties, const Component& component);
    // Log lines name `subject`.
    PropertyReader(const nlohmann::json& properties, std::string subject, Log& log);

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] bool Bool(std::string_view key, bool current) const;
    [[nodiscard]] float Float(std::string_view key, float current, float min = lowest,
                              float max = highest) const;
    // Whole numbers only.
    [[nodiscard]] int Int(std::string_view key, int current, int min, int max) const;
    // A single number (both ends) or [min, max] with lower <= min <= max.
    [[nodiscard]] FloatRange Range(std::string_view key, FloatRange current, float lower = lowest) const;
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
    [[nodiscard]] glm::vec4 Color(std::string_view key, const glm::vec4& current) const;
    [[nodiscard]] glm::vec3 Vec3(std::string_view key, const glm::vec3& current) const;
    [[nodiscard]] std::string Text(std::string_view key, const std::string& current) const;
    [[nodiscard]] std::vector<std::string> Texts(std::string_view key,
                                                 const std::vector<std::string>& current) const;
    // The enumeration value whose name (`names`, in value order) is the text at `key`; `current` when absent
    // or not one of them.
    template <class E>
    [[nodiscard]] E Choice(std::string_view key, E current, std::span<const std::string_view> names) const {
        return static_cast<E>(ChoiceIndex(key, static_cast<size_t>(current), names));
    }

    // Logs that `key` must be `expected` and that its current value is kept.
    void Reject(std::string_view key, std::string_view expected) const;

private:
    [[nodiscard]] size_t ChoiceIndex(std::string_view key, size_t current,
                                     std::span<const std::string_view> names) const;
    [[nodiscard]] const nlohmann::json* Find(std::string_view key) const;

    const nlohmann::json& properties;
    const Component* component = nullptr;
    std::string subject;
    Log* log = nullptr;
};

}  // namespace engine
