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
//
// A field may carry markers, plain values that a format reads (a table key, an array width):
//   engine::Field("id", &SongConfigure::id, PrimeKeyAttribute{})
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

template <class Record, class Type, class... Markers>
struct FieldOf {
    std::string_view name;
    Type Record::*member;
    std::tuple<Markers...> markers;
    using RecordType = Record;
    using ValueType = Type;

    template <class Marker>
    static constexpr bool Has = (std::is_same_v<Marker, Markers> || ...);
    template <class Marker>
    [[nodiscard]] constexpr const Marker& Get() const {
        return std::get<Marker>(markers);
    }
};

template <class Record, class Type, class... Markers>
constexpr FieldOf<Record, Type, Markers...> Field(std::string_view name, Type Record::*member,
                                                  Markers... markers) {
    return {name, member, std::tuple<Markers...>(markers...)};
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

// Calls visit(field, value) for every field in declaration order, so a format can read the markers.
template <class Record, class Visit>
requires Reflected<std::remove_const_t<Record>>
void ForEachFieldOf(Record& record, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field, record.*(field.member)), ...); },
               std::remove_const_t<Record>::fields);
}

// The index of the first field carrying `Marker`, or FieldCount when none does.
template <Reflected Record, class Marker>
constexpr size_t FirstFieldWith() {
    using List = std::remove_cvref_t<decltype(Record::fields)>;
    constexpr auto marked = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<bool, sizeof...(I)>{std::tuple_element_t<I, List>::template Has<Marker>...};
    }
    (std::make_index_sequence<FieldCount<Record>()>());
    for (size_t i = 0; i < marked.size(); ++i) {
        if (marked[i]) return i;
    }
    return marked.size();
}

}  // namespace engine
