/*
 * Loads the level asset on first request, indexes it by song id and answers with a song's block
 * events, turning to the song catalogue for ids the asset lacks. The loaded object sits in a slot
 * of the current game root, which Instance and Unload both reach through Held. When the list is
 * filled by hand, the order is InitSongConfigArr, AddSongConfig for each index, then
 * InitSongConfigDic, since lookups see only what the last indexing found.
 */
#include "src/config/SongConfigScriptObject.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "src/config/SongCatalogue.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

std::unique_ptr<SongConfigScriptObject>& SongConfigScriptObject::Held() {
    return GameRoot::Current().Slot<std::unique_ptr<SongConfigScriptObject>>();
}

SongConfigScriptObject* SongConfigScriptObject::Instance() {
    std::unique_ptr<SongConfigScriptObject>& instance = Held();
    if (instance) return instance.get();
    engine::Engine& current = engine::Engine::Current();
    // Read once into the records and not kept as a document: an ordered document makes one allocation per
    // event where a keyed one makes one per member, and a level of thousands of events is the start's
    // largest parse.
    const engine::Result<std::string> bytes = current.GetResources().LoadBytes(ResourcePath, "json");
    // Parses without exceptions and accepts comments in the text. An unreadable resource becomes a
    // discarded value too, so the one check below covers both failures.
    const nlohmann::ordered_json json =
        bytes ? nlohmann::ordered_json::parse(bytes.Value(), nullptr, false, true)
              : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    // Nothing is stored on a failure, so the next call tries the load again.
    if (json.is_discarded()) {
        current.GetLog().Error(std::string("the level data is not exist") + std::string(ResourcePath));
        return nullptr;
    }
    engine::Result<SongConfigScriptObject> read = engine::FromJson<SongConfigScriptObject>(json);
    if (!read) {
        current.GetLog().Error("the level data is damaged: " + read.Error());
        return nullptr;
    }
    auto loaded = std::make_unique<SongConfigScriptObject>(std::move(read).Value());
    // Indexed before it is stored, so the kept object already has its look-up.
    loaded->InitSongConfigDic();
    instance = std::move(loaded);
    return instance.get();
}

void SongConfigScriptObject::Unload() {
    Held().reset();
}

void SongConfigScriptObject::InitSongConfigDic() {
    songConfigDic.clear();
    for (size_t i = 0; i < songConfigArr.size(); ++i) {
        const int32_t songId = songConfigArr[i].SongID;
        // emplace leaves an existing key alone: with SongIDs 5, 8, 5 the index holds 5 at 0 and 8
        // at 1, and the third entry only causes the warning.
        if (!songConfigDic.emplace(songId, i).second) {
            engine::Engine::Current().GetLog().Warning("the songid is repeated in dic" +
                                                       std::to_string(songId));
        }
    }
}

// The pointer goes into this object's list or into the catalogue, so it must not be held across
// Unload or a change of the added song's files.
const std::vector<SongConfig>* SongConfigScriptObject::GetSongConfigArr(int32_t id) const {
    const auto found = songConfigDic.find(id);
    if (found != songConfigDic.end()) return &songConfigArr[found->second].ConfigArr;
    if (const SongCatalogue::AddedSongFiles* added = SongCatalogue::Instance().AddedFiles(id))
        return &added->levelRows;
    engine::Engine::Current().GetLog().Error("the songid is not in dic" + std::to_string(id));
    return nullptr;
}

// The index is emptied because its positions belong to the old list. A negative length gives an
// empty list.
void SongConfigScriptObject::InitSongConfigArr(int32_t length) {
    songConfigDic.clear();
    songConfigArr.assign(static_cast<size_t>(std::max(length, 0)), SongConfigArr{});
}

void SongConfigScriptObject::AddSongConfig(int32_t index, int32_t songId, std::vector<SongConfig> configArr) {
    if (index < 0 || static_cast<size_t>(index) >= songConfigArr.size()) {
        engine::Engine::Current().GetLog().Error("the song config index is out of range" +
                                                 std::to_string(index));
        return;
    }
    songConfigArr[static_cast<size_t>(index)] = SongConfigArr{songId, std::move(configArr)};
}

}  // namespace lumatrek
