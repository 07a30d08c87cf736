// The one field walk of plain records: a record lists its public fields once, in declaration order, and
// every format (binary tables, CSV, JSON saves, stored assets) walks that list.
//
//   struct SongData {
//       int32_t songId = 0;
//       std::string name;
//       static constexpr auto fields = std::make_tuple(engine::Field("songId", &SongData::songId),
//                                                      engine::Field("name", &SongData::name));
//   };
//   engine::ForEachField(song, [](std::string_view name, auto& value) { ... });
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

template <class Record, class Type>
struct FieldOf {
    std::string_view name;
    Type Record::*member;
    using RecordType = Record;
    using ValueType = Type;
};

template <class Record, class Type>
constexpr FieldOf<Record, Type> Field(std::string_view name, Type Record::*member) {
    return {name, member};
}

template <class T>
concept Reflected = requires {
    std::tuple_size<std::remove_cvref_t<decltype(T::fields)>>::value;
};

template <Reflected Record>
constexpr size_t FieldCount() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(Record::fields)>>;
}

// Calls visit(name, value) for every field in declaration order; const records give const values.
template <class Record, class Visit>
requires Reflected<std::remove_const_t<Record>>
void ForEachField(Record& record, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, record.*(field.member)), ...); },
               std::remove_const_t<Record>::fields);
}

}  // namespace engine
