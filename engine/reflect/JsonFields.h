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
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Result.h"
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

namespace jsonfields {

// Where a member sits ("songs[2].time"), kept as a chain of the enclosing steps and spelled out only when a
// failure names it: a level of thousands of events would otherwise build a text for every member.
struct Where {
    const Where* outer = nullptr;
    std::string_view member;
    size_t index = 0;
    bool isIndex = false;

    [[nodiscard]] std::string Text() const {
        if (outer == nullptr && !isIndex) return std::string(member);
        std::string text = outer != nullptr ? outer->Text() : std::string();
        if (isIndex) return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(member) : text + "." + std::string(member);
    }
};

// Fills `value` from `json`, member by member; the failure names the first member of the wrong kind.
template <class T, class Json>
Result<void> ReadInto(const Json& json, T& value, const Where& where) {
    if constexpr (Reflected<T>) {
        if (!json.is_object()) {
            const std::string place = where.Text();
            return Failure((place.empty() ? std::string("the record") : place) + " is not an object");
        }
        Result<void> read;
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (!read) return;
            // An ordered document looks members up by their own text type only.
            const auto found = [&] {
                if constexpr (requires { json.find(name); }) {
                    return json.find(name);
                } else {
                    return json.find(std::string(name));
                }
            }();
            if (found == json.end()) return;
            read = ReadInto(*found, field, Where{&where, name});
        });
        return read;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return Failure(where.Text() + " is not a list");
        T list;
        list.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type each{};
            if (Result<void> read = ReadInto(json[i], each, Where{&where, {}, i, true}); !read) return read;
            list.push_back(std::move(each));
        }
        value = std::move(list);
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Failure(where.Text() + " is not true or false");
        value = json.template get<bool>();
        return {};
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are stored as their numbers.
        if (!json.is_number_integer()) return Failure(where.Text() + " is not a whole number");
        if (!NumberFits<std::underlying_type_t<T>>(json)) return Failure(where.Text() + " is out of range");
        value = static_cast<T>(json.template get<std::underlying_type_t<T>>());
        return {};
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number()) return Failure(where.Text() + " is not a number");
        if (!NumberFits<T>(json)) return Failure(where.Text() + " is out of range");
        value = json.template get<T>();
        return {};
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Failure(where.Text() + " is not a text");
        value = json.template get<std::string>();
        return {};
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

}  // namespace jsonfields

// The value `json` holds, missing members keeping T's defaults; a member of the wrong kind fails it.
template <class T, class Json>
[[nodiscard]] Result<T> FromJson(const Json& json) {
    T value{};
    if (const Result<void> read = jsonfields::ReadInto(json, value, jsonfields::Where{}); !read)
        return Failure(read.Error());
    return value;
}

}  // namespace engine
