// A decoded table held two ways: the records in the order the file lists them, and a lookup by the field
// marked `PrimeKeyAttribute` (int32, string, byte or int64). When two records share a key the later one
// takes the earlier one's slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/config/TableAttributes.h"

namespace lumatrek {

template <class T>
constexpr size_t keyFieldIndex = engine::FirstFieldWith<T, PrimeKeyAttribute>();

template <class T>
using KeyTypeOf =
    typename std::tuple_element_t<keyFieldIndex<T>, std::remove_cvref_t<decltype(T::fields)>>::ValueType;

template <class T>
concept TableRecord = engine::Reflected<T> && requires {
    { T::excelInfo } -> std::convertible_to<ExcelInfo>;
} && keyFieldIndex<T> < engine::FieldCount<T>() &&
    (std::is_same_v<KeyTypeOf<T>, int32_t> || std::is_same_v<KeyTypeOf<T>, std::string> ||
     std::is_same_v<KeyTypeOf<T>, uint8_t> || std::is_same_v<KeyTypeOf<T>, int64_t>);

template <TableRecord T>
[[nodiscard]] const KeyTypeOf<T>& KeyOf(const T& record) {
    return record.*(std::get<keyFieldIndex<T>>(T::fields).member);
}

template <TableRecord T>
class ConfigTable {
public:
    using Key = KeyTypeOf<T>;

    void Reserve(size_t count) { entries.reserve(count); }
    void Insert(const Key& key, T record) {
        const auto [found, added] = index.try_emplace(key, entries.size());
        if (added) {
            entries.emplace_back(key, std::move(record));
        } else {
            entries[found->second].second = std::move(record);
        }
    }
    [[nodiscard]] const T* Find(const Key& key) const {
        const auto found = index.find(key);
        return found != index.end() ? &entries[found->second].second : nullptr;
    }
    // (key, record) pairs in file order.
    [[nodiscard]] const std::vector<std::pair<Key, T>>& Entries() const { return entries; }
    [[nodiscard]] size_t Count() const { return entries.size(); }

private:
    std::vector<std::pair<Key, T>> entries;
    std::map<Key, size_t> index;
};

}  // namespace lumatrek
