// Records to and from the table byte format, field by field in declaration order through the one field
// walk. Field types: int32, int16, int64, byte, bool, float, double, string, and arrays of int32, int16,
// float, double, string, byte and bool; fields of any other type are skipped both ways. An empty array
// is written with count 0, and a count of 0 reads back as an empty array.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/config/BytesConverter.h"

namespace lumatrek {

template <class T>
concept TableScalar = std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, bool> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

template <class T>
concept TableArray = requires {
    typename T::value_type;
}
&&std::is_same_v<T, std::vector<typename T::value_type>>&& TableScalar<typename T::value_type> &&
    !std::is_same_v<typename T::value_type, int64_t>;

template <class T>
concept TableValue = TableScalar<T> || TableArray<T>;

class ByteSerialize {
public:
    // Reads one value of a table type at the cursor.
    template <TableValue T>
    static void ReadValue(BytesConverter& bytesConverter, T& value) {
        if constexpr (std::is_same_v<T, int32_t>)
            value = bytesConverter.PopInt();
        else if constexpr (std::is_same_v<T, int16_t>)
            value = bytesConverter.PopShort();
        else if constexpr (std::is_same_v<T, int64_t>)
            value = bytesConverter.PopLong();
        else if constexpr (std::is_same_v<T, uint8_t>)
            value = bytesConverter.PopByte();
        else if constexpr (std::is_same_v<T, bool>)
            value = bytesConverter.PopBoolean();
        else if constexpr (std::is_same_v<T, float>)
            value = bytesConverter.PopFloat();
        else if constexpr (std::is_same_v<T, double>)
            value = bytesConverter.PopDouble();
        else if constexpr (std::is_same_v<T, std::string>)
            value = bytesConverter.PopString();
        else
            value = PopArray<typename T::value_type>(bytesConverter).value_or(T{});
    }

    // Appends one value; false when a text or array is too long for its int16 prefix.
    template <TableValue T>
    [[nodiscard]] static bool AppendValue(std::vector<uint8_t>& out, const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return Append(out, BytesConverter::GetBytes(std::string_view(value)));
        } else if constexpr (TableArray<T>) {
            return Append(out, BytesConverter::GetBytes(value));
        } else {
            const std::vector<uint8_t> bytes = BytesConverter::GetBytes(value);
            out.insert(out.end(), bytes.begin(), bytes.end());
            return true;
        }
    }

    // A new T filled from the cursor; check the converter's Failed() before using it.
    template <engine::Reflected T>
    [[nodiscard]] static T DeserializationBytes(BytesConverter& bytesConverter) {
        T record{};
        engine::ForEachField(record, [&](std::string_view, auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (TableValue<Value>) ReadValue(bytesConverter, value);
        });
        return record;
    }

    // The record body (no count, no key); nothing when a text or array is too long.
    template <engine::Reflected T>
    [[nodiscard]] static std::optional<std::vector<uint8_t>> SerializeObject(const T& obj) {
        std::vector<uint8_t> out;
        bool ok = true;
        engine::ForEachField(obj, [&](std::string_view, const auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (TableValue<Value>) ok = ok && AppendValue(out, value);
        });
        if (!ok) return std::nullopt;
        return out;
    }

private:
    template <class E>
    static std::optional<std::vector<E>> PopArray(BytesConverter& bytesConverter) {
        if constexpr (std::is_same_v<E, int32_t>)
            return bytesConverter.PopIntArr();
        else if constexpr (std::is_same_v<E, int16_t>)
            return bytesConverter.PopShortArr();
        else if constexpr (std::is_same_v<E, uint8_t>)
            return bytesConverter.PopByteArr();
        else if constexpr (std::is_same_v<E, bool>)
            return bytesConverter.PopBooleanArr();
        else if constexpr (std::is_same_v<E, float>)
            return bytesConverter.PopFloatArr();
        else if constexpr (std::is_same_v<E, double>)
            return bytesConverter.PopDoubleArr();
        else
            return bytesConverter.PopStringArr();
    }

    static bool Append(std::vector<uint8_t>& out, const std::optional<std::vector<uint8_t>>& bytes) {
        if (!bytes) return false;
        out.insert(out.end(), bytes->begin(), bytes->end());
        return true;
    }
};

}  // namespace lumatrek
