/*
 * Looks up keys in a JSON object and converts their values, falling back to the caller's current
 * value. The typed readers share one path: Find fetches the value, the reader checks its kind and
 * limits, and a value that fails goes to Reject, which writes the log line. A value is taken whole
 * or not at all, so a bad element never leaves a half-changed vector, colour or list. The reader
 * keeps a reference to the JSON, which must outlive it.
 */
#include "engine/render/PropertyReader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Color.h"

namespace engine {

namespace {

// Short decimals ("0", "0.5", "180") for the limits a message names.
std::string Number(double value) {
    // Stream formatting keeps six significant digits, so 0.1f widened to double prints as 0.1
    // without its rounding tail.
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// Finite and representable as a float.
bool IsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // Compared as a double, before any narrowing: 1e39 is a valid JSON number but too large for a
    // float.
    return std::isfinite(number) && std::fabs(number) <= PropertyReader::highest;
}

}  // namespace

PropertyReader::PropertyReader(const nlohmann::json& properties, const Component& component)
    : properties(properties),
      component(&component),
      log(Engine::Exists() ? &Engine::Current().GetLog() : nullptr) {}

PropertyReader::PropertyReader(const nlohmann::json& properties, std::string subject, Log& log)
    : properties(properties), subject(std::move(subject)), log(&log) {}

const nlohmann::json* PropertyReader::Find(std::string_view key) const {
    // Properties that are not an object act as if each key were missing. A key holding JSON null
    // does count as present, so Has is true for it and the typed readers reject it.
    if (!properties.is_object()) return nullptr;
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : &*found;
}

bool PropertyReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void PropertyReader::Reject(std::string_view key, std::string_view expected) const {
    if (log == nullptr) return;
    // The object path is only worked out for a line that is written.
    const std::string who = component != nullptr
                                ? std::string(component->TypeName()) + " on " + component->Owner().Path()
                                : subject;
    log->Error(who + ": " + Quoted(key) + " must be " + std::string(expected) + "; the value before is kept");
}

bool PropertyReader::Bool(std::string_view key, bool current) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (value->is_boolean()) return value->get<bool>();
    Reject(key, "true or false");
    return current;
}

float PropertyReader::Float(std::string_view key, float current, float min, float max) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (IsFloat(*value)) {
        const float number = value->get<float>();
        // Both limits are inclusive.
        if (number >= min && number <= max) return number;
    }
    // The limits still at their defaults mean the caller set none, and the message then leaves out
    // the huge float bounds.
    if (min == lowest && max == highest) {
        Reject(key, "a number");
    } else if (max == highest) {
        Reject(key, "a number of at least " + Number(min));
    } else {
        Reject(key, "a number from " + Number(min) + " to " + Number(max));
    }
    return current;
}

int PropertyReader::Int(std::string_view key, int current, int min, int max) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (IsFloat(*value)) {
        const double number = value->get<double>();
        // 3.0 passes as 3 while 3.5 is refused. The limits are checked on the double, since
        // casting a number outside int's range is undefined.
        if (number == std::floor(number) && number >= min && number <= max) return static_cast<int>(number);
    }
    Reject(key, "a whole number from " + Number(min) + " to " + Number(max));
    return current;
}

FloatRange PropertyReader::Range(std::string_view key, FloatRange current, float lower) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    // Stays empty when the value has the wrong shape, so that case and bad limits share one
    // rejection. 2 becomes {2, 2}; [3, 1] has the right shape but fails min <= max.
    std::optional<FloatRange> range;
    if (IsFloat(*value)) {
        range = FloatRange{value->get<float>(), value->get<float>()};
    } else if (value->is_array() && value->size() == 2 && IsFloat((*value)[0]) && IsFloat((*value)[1])) {
        range = FloatRange{(*value)[0].get<float>(), (*value)[1].get<float>()};
    }
    if (range && range->min <= range->max && range->min >= lower) return *range;
    Reject(key, lower == lowest ? "a number or [min, max] with min <= max"
                                : "a number or [min, max] with " + Number(lower) + " <= min <= max");
    return current;
}

glm::vec4 PropertyReader::Color(std::string_view key, const glm::vec4& current) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (value->is_string()) {
        // Text that does not parse falls through to the rejection at the end.
        if (const std::optional<glm::vec4> parsed = ParseColor(value->get<std::string>())) return *parsed;
    } else if (value->is_array() && (value->size() == 3 || value->size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour. Components are not clamped to
        // 0..1.
        glm::vec4 color{1.0f};
        bool numbers = true;
        for (size_t i = 0; i < value->size(); ++i) {
            numbers = numbers && IsFloat((*value)[i]);
            // Once one element fails, the flag stays false and no later element is converted.
            if (numbers) color[static_cast<int>(i)] = (*value)[i].get<float>();
        }
        if (numbers) return color;
    }
    Reject(key, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
    return current;
}

glm::vec3 PropertyReader::Vec3(std::string_view key, const glm::vec3& current) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (value->is_array() && value->size() == 3 && IsFloat((*value)[0]) && IsFloat((*value)[1]) &&
        IsFloat((*value)[2])) {
        return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
    }
    Reject(key, "three numbers");
    return current;
}

std::string PropertyReader::Text(std::string_view key, const std::string& current) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (value->is_string()) return value->get<std::string>();
    Reject(key, "a text");
    return current;
}

std::vector<std::string> PropertyReader::Texts(std::string_view key,
                                               const std::vector<std::string>& current) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (value->is_array()) {
        std::vector<std::string> texts;
        for (const nlohmann::json& each : *value) {
            if (!each.is_string()) break;
            texts.push_back(each.get<std::string>());
        }
        // Stopping at the first element that is not a text leaves the list short: ["a", 1, "b"]
        // yields one text against three and is rejected. An empty array matches and gives an empty
        // list.
        if (texts.size() == value->size()) return texts;
    }
    Reject(key, "a list of texts");
    return current;
}

// Choice casts the result to its enumeration, so `names` must follow the values from 0 without
// gaps. Case counts in the comparison.
size_t PropertyReader::ChoiceIndex(std::string_view key, size_t current,
                                   std::span<const std::string_view> names) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return current;
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) return i;
        }
    }
    // Lists the accepted names, as in: one of "Sphere", "Cone", "Box".
    std::string expected = "one of";
    for (size_t i = 0; i < names.size(); ++i)
        expected += (i == 0 ? " \"" : ", \"") + std::string(names[i]) + "\"";
    Reject(key, expected);
    return current;
}

}  // namespace engine
