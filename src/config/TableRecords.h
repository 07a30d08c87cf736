// The record classes of the five configuration tables, for code that must do the same for each.
#pragma once

#include "src/config/LanguageConfigure.h"
#include "src/config/PlayerConfigure.h"
#include "src/config/SceneColorConfigure.h"
#include "src/config/SceneConfigure.h"
#include "src/config/SongConfigure.h"

namespace lumatrek {

// Calls job.template operator()<Record>() for each record class, in the song, player, scene, colour and
// language order.
template <class Job>
void ForEachTableRecord(Job&& job) {
    job.template operator()<SongConfigure>();
    job.template operator()<PlayerConfigure>();
    job.template operator()<SceneConfigure>();
    job.template operator()<SceneColorConfigure>();
    job.template operator()<LanguageConfigure>();
}

}  // namespace lumatrek
