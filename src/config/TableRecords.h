// The record classes of the five configuration tables, for code that must do the same for each.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "src/config/LanguageConfigure.h"
#include "src/config/PlayerConfigure.h"
#include "src/config/SceneColorConfigure.h"
#include "src/config/SceneConfigure.h"
#include "src/config/SongConfigure.h"

namespace lumatrek {

// In the song, player, scene, colour and language order.
using TableRecordList =
    std::tuple<SongConfigure, PlayerConfigure, SceneConfigure, SceneColorConfigure, LanguageConfigure>;

inline constexpr size_t tableRecordCount = std::tuple_size_v<TableRecordList>;

// Calls job.template operator()<Record>() for each record class, in the order of the list.
template <class Job>
void ForEachTableRecord(Job&& job) {
    [&]<size_t... Index>(std::index_sequence<Index...>) {
        (job.template operator()<std::tuple_element_t<Index, TableRecordList>>(), ...);
    }
    (std::make_index_sequence<tableRecordCount>());
}

// The place of `Record` in the list.
template <class Record>
[[nodiscard]] constexpr size_t TableRecordIndex() {
    return []<size_t... Index>(std::index_sequence<Index...>) {
        size_t found = tableRecordCount;
        ((std::is_same_v<Record, std::tuple_element_t<Index, TableRecordList>> ? void(found = Index)
                                                                               : void()),
         ...);
        return found;
    }
    (std::make_index_sequence<tableRecordCount>());
}

}  // namespace lumatrek
