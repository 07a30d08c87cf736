// Holds the levels of every song, read once from the JSON resource "Configs/SongConfig", and finds a
// song's block events by its id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/config/SongConfig.h"
#include "src/config/SongConfigArr.h"

namespace lumatrek {

class SongConfigScriptObject {
public:
    static constexpr std::string_view ResourcePath = "Configs/SongConfig";

    // What the asset file holds, a level per song; the order carries no meaning.
    std::vector<SongConfigArr> songConfigArr;

    static constexpr auto fields =
        std::make_tuple(engine::Field("songConfigArr", &SongConfigScriptObject::songConfigArr));

    // The asset, loaded on first use and kept; nullptr (logged) when it is missing or damaged.
    [[nodiscard]] static SongConfigScriptObject* Instance();
    // Forgets the kept asset, so that the next Instance loads it again.
    static void Unload();

    // Builds the look-up by song id from songConfigArr; the first entry of a repeated id wins.
    void InitSongConfigDic();
    // The song's block events, or nullptr with the error line "the songid is not in dic" + id. The
    // player's added songs are not in the asset: their levels are the song catalogue's.
    [[nodiscard]] const std::vector<SongConfig>* GetSongConfigArr(int32_t id) const;

    // Authoring: makes songConfigArr `length` empty entries, then fills them one by one.
    void InitSongConfigArr(int32_t length);
    void AddSongConfig(int32_t index, int32_t songId, std::vector<SongConfig> configArr);

private:
    // Song id to its index in songConfigArr.
    std::map<int32_t, size_t> songConfigDic;
    // The loaded asset, held by the game root.
    [[nodiscard]] static std::unique_ptr<SongConfigScriptObject>& Held();
};

}  // namespace lumatrek
