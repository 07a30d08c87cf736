// The player's whole progress: one record, stored as JSON with one member per field in this order.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/save/IData.h"
#include "src/save/SongData.h"
#include "src/save/SystemLanguage.h"

namespace lumatrek {

// The member defaults are the record of a first start: ReadJson begins with a default-constructed
// record and stores it when neither the file nor the key-value copy can be used. Changing a
// default therefore changes what new players begin with.
struct UserData : IData {
    int32_t lastSongId = 1090;
    int32_t sceneId = 1;
    int32_t playerId = 1;
    int32_t gunId = 1;
    int32_t playGameCount = 0;
    int32_t vibrate = 1;
    int32_t sound = 1;
    int32_t music = 1;
    int32_t endless = 1;
    int32_t totalGold = 0;
    float sensitivity = 8.0f;
    // Holds the default `playerId`, so the selected player is an owned one from the start; `gunId`
    // and `gunList` pair up in the same way.
    std::vector<int32_t> playerList = {1};
    std::vector<int32_t> sceneList;
    std::vector<int32_t> gunList = {1};
    // AddSong looks an id up before it appends, which keeps one entry per song.
    std::vector<SongData> songList;
    int32_t newPlayer = 0;
    int32_t levelCount = 0;
    int32_t luckPanelState = 0;
    // 0 means no claim yet, which IsNewDay(int32_t) accepts as a new day.
    int32_t signTimestamp = 0;
    int32_t signDay = 0;
    int32_t openSignTimestamp = 0;
    std::vector<int32_t> collectList;
    int32_t rateState = 0;
    int32_t rateTimestamp = 0;
    // A stored record's value wins over the device language it starts from.
    int32_t languageIndex = SystemLanguageIndex();

    // The strings are the member names in the stored JSON, so renaming one changes the stored form
    // even if the C++ member keeps its name.
    static constexpr auto fields = std::make_tuple(
        engine::Field("lastSongId", &UserData::lastSongId), engine::Field("sceneId", &UserData::sceneId),
        engine::Field("playerId", &UserData::playerId), engine::Field("gunId", &UserData::gunId),
        engine::Field("playGameCount", &UserData::playGameCount),
        engine::Field("vibrate", &UserData::vibrate), engine::Field("sound", &UserData::sound),
        engine::Field("music", &UserData::music), engine::Field("endless", &UserData::endless),
        engine::Field("totalGold", &UserData::totalGold),
        engine::Field("sensitivity", &UserData::sensitivity),
        engine::Field("playerList", &UserData::playerList), engine::Field("sceneList", &UserData::sceneList),
        engine::Field("gunList", &UserData::gunList), engine::Field("songList", &UserData::songList),
        engine::Field("newPlayer", &UserData::newPlayer), engine::Field("levelCount", &UserData::levelCount),
        engine::Field("luckPanelState", &UserData::luckPanelState),
        engine::Field("signTimestamp", &UserData::signTimestamp),
        engine::Field("signDay", &UserData::signDay),
        engine::Field("openSignTimestamp", &UserData::openSignTimestamp),
        engine::Field("collectList", &UserData::collectList),
        engine::Field("rateState", &UserData::rateState),
        engine::Field("rateTimestamp", &UserData::rateTimestamp),
        engine::Field("languageIndex", &UserData::languageIndex));
};

// A new stored member takes three edits: its declaration with a default, its entry in `fields`,
// and this count.
static_assert(engine::FieldCount<UserData>() == 25, "every stored member is listed once");

}  // namespace lumatrek
