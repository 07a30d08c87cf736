// JSON of reflected records, in field declaration order: numbers, enumerations (as numbers), booleans,
// texts, lists, nested records.
// Reading is tolerant the way stored data needs: a missing member keeps the field's default, and a member
// of the wrong kind is reported.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/Fields.h"

namespace engine {

// True when the JSON number has a value of type T, so reading it cannot overflow: integral T takes whole
// numbers in its range and fractions that truncate into it, float takes anything up to its largest
// magnitude.
template <class T, class Json>
[[nodiscard]] bool NumberFits(const Json& json) {
    constexpr double largest = static_cast<double>(std::numeric_limits<T>::max());
    if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number_float()) return true;
        const double number = json.template get<double>();
        return number >= -largest && number <= largest;
    } else {
        if (json.is_number_unsigned()) return std::in_range<T>(json.template get<uint64_t>());
        if (json.is_number_integer()) return std::in_range<T>(json.template get<int64_t>());
        // max + 1 and min - 1 are exact (or round outward for 64 bits), so the truncated value fits.
        const double number = json.template get<double>();
        return number > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 && number < largest + 1.0;
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
[[nodiscard]] nlohmann::ordered_json ToJson(const T& value) {
    if constexpr (Reflected<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            object[std::string(name)] = ToJson(field);
        });
        return object;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& each : value) list.push_back(ToJson(each));
        return list;
    } else if constexpr (std::is_same_v<T, float>) {
        // The shortest decimal that reads back as the same float, so 7.3f is written 7.3, not
        // 7.300000190734863.
        char text[32] = {};
        const char* end = std::to_chars(text, text + sizeof text, value).ptr;
        double shortest = value;
        std::from_chars(text, end, shortest);
        return nlohmann::ordered_json(shortest);
    } else {
        return nlohmann::ordered_json(value);
    }
}

// Fills `value` from `json`; on a member of the wrong kind returns false and names it in `error`.
template <class T, class Json>
bool FromJson(const Json& json, T& value, std::string& error, const std::string& where = "") {
    if constexpr (Reflected<T>) {
        if (!json.is_object()) {
            error = (where.empty() ? std::string("the record") : where) + " is not an object";
            return false;
        }
        bool ok = true;
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (!ok) return;
            const auto found = json.find(std::string(name));
            if (found == json.end()) return;
            ok = FromJson(*found, field, error,
                          where.empty() ? std::string(name) : where + "." + std::string(name));
        });
        return ok;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            error = where + " is not a list";
            return false;
        }
        T list;
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type each{};
            if (!FromJson(json[i], each, error, where + "[" + std::to_string(i) + "]")) return false;
            list.push_back(std::move(each));
        }
        value = std::move(list);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            error = where + " is not true or false";
            return false;
        }
        value = json.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are stored as their numbers.
        if (!json.is_number_integer()) {
            error = where + " is not a whole number";
            return false;
        }
        if (!NumberFits<std::underlying_type_t<T>>(json)) {
            error = where + " is out of range";
            return false;
        }
        value = static_cast<T>(json.template get<std::underlying_type_t<T>>());
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number()) {
            error = where + " is not a number";
            return false;
        }
        if (!NumberFits<T>(json)) {
            error = where + " is out of range";
            return false;
        }
        value = json.template get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            error = where + " is not a text";
            return false;
        }
        value = json.template get<std::string>();
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

}  // namespace engine
