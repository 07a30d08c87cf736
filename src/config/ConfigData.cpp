/*
 * Answers lookups for songs, skins, scenes, colours and texts from tables held in memory. Init
 * asks ConfigManager for each table, and the callbacks refill the maps and arrays that the lookups
 * read; songs are read from SongCatalogue instead. Until a table has arrived, its lookups behave
 * as if the id were missing. Language and ownership are read from UserDataManager on each call, so
 * the same question can get a different answer later.
 */
#include "src/config/ConfigData.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Color.h"
#include "src/config/ConfigManager.h"
#include "src/config/TextIds.h"
#include "src/core/GameTools.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

namespace {

void LogMissing(std::string_view text, int32_t id) {
    engine::Engine::Current().GetLog().Error(std::string(text) + std::to_string(id));
}

// The result points into the map itself, so it must not be kept past the next arrival of that
// table or past a Dispose that clears the map.
template <class T>
const T* FindIn(const std::map<int32_t, T>& dic, int32_t id, std::string_view text) {
    const auto found = dic.find(id);
    if (found != dic.end()) return &found->second;
    LogMissing(text, id);
    return nullptr;
}

}  // namespace

void ConfigData::Init() {
    Singleton::Init();
    RequestTables();
}

void ConfigData::RequestTables() {
    // Cleared before the requests, because a table already cached is handed over inside
    // RegisterConfigCallBack; clearing afterwards would wipe the flags just set.
    arrived.reset();
    ForEachTableRecord([this]<class Record>() {
        ConfigManager::Instance().RegisterConfigCallBack<Record>(
            [this](const ConfigTable<Record>& table) { OnTable(table); });
    });
}

const SongConfigure* ConfigData::Song(int32_t id) const {
    const SongConfigure* song = SongCatalogue::Instance().Find(id);
    if (song == nullptr) LogMissing("the song id is not exist", id);
    return song;
}

const SceneConfigure* ConfigData::Scene(int32_t id) const {
    return FindIn(sceneDic, id, "the scene id is not exist");
}

// Shares reportedTexts with FindLanguage, so an id gets one log line in total, whether its text is
// absent or only borrowed from the other language. An unknown id 512 is shown as "512".
std::string ConfigData::GetLanguage(int32_t id) const {
    if (std::optional<std::string> text = FindLanguage(id)) return *std::move(text);
    if (reportedTexts.insert(id).second) LogMissing("the language id is not exist", id);
    return std::to_string(id);
}

std::optional<std::string> ConfigData::FindLanguage(int32_t id) const {
    const auto found = languageDic.find(id);
    if (found == languageDic.end()) return std::nullopt;
    const std::vector<std::string>& arr = found->second.arr;
    const int32_t wanted = UserDataManager::Instance().LanguageIndex();
    const size_t index = static_cast<size_t>(wanted == ChineseIndex ? ChineseIndex : EnglishIndex);
    // The size check covers a record with fewer texts than languages; an empty text counts as
    // missing too.
    if (index < arr.size() && !arr[index].empty()) return arr[index];
    // The other language's text rather than a blank label.
    for (const std::string& other : arr) {
        if (other.empty()) continue;
        if (reportedTexts.insert(id).second) {
            engine::Engine::Current().GetLog().Warning("the language id has no text in language " +
                                                       std::to_string(index) + ": " + std::to_string(id));
        }
        return other;
    }
    // A record whose texts are all empty ends here like an unknown id, so callers use their own
    // fallback.
    return std::nullopt;
}

// Splits songInfo at the first separator. With "Neon Morning · 120 BPM" the cut is 12: the name
// becomes "Neon Morning" and the info songName followed by " · 120 BPM", since the tail keeps its
// separator. With no separator, or one at the very start that would leave an empty name, both
// fields stay as stored.
ConfigData::SongTitles ConfigData::ShownSongTitles(const SongConfigure& song) const {
    constexpr std::string_view separator = " \u00B7 ";
    const size_t cut = song.songInfo.find(separator);
    if (UserDataManager::Instance().LanguageIndex() == ChineseIndex || cut == 0 || cut == std::string::npos) {
        return {song.songName, song.songInfo};
    }
    return {song.songInfo.substr(0, cut), song.songName + song.songInfo.substr(cut)};
}

// Asks the catalogue directly rather than through Song, so a missing id is not logged.
std::string ConfigData::ShownSongName(int32_t id) const {
    const SongConfigure* song = SongCatalogue::Instance().Find(id);
    return song != nullptr ? ShownSongTitles(*song).name : std::string();
}

std::string ConfigData::ShownSkinName(const PlayerConfigure& skin) const {
    // Skin names sit in the language table at SkinNames plus the skin id, so skin 3 reads
    // SkinNames + 3.
    return FindLanguage(TextId::SkinNames + skin.id).value_or(skin.name);
}

std::string ConfigData::ShownLevel(const std::string& level) const {
    const auto is = [&level](std::string_view name) {
        // Only the level's letters are lowered, so the names compared with must be lower case. The
        // cast to unsigned char is needed because tolower is undefined for negative values, which
        // bytes of UTF-8 text can be.
        return std::ranges::equal(level, name, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    };
    if (is("easy")) return GetLanguage(TextId::Easy);
    if (is("normal")) return GetLanguage(TextId::Normal);
    if (is("hard")) return GetLanguage(TextId::Hard);
    return level;
}

bool ConfigData::InLocal(int32_t id) const {
    const SongConfigure* song = Song(id);
    return song != nullptr && SongCatalogue::Instance().IsBuiltIn(id);
}

std::string ConfigData::GetSongName(int32_t id) const {
    const SongConfigure* song = Song(id);
    return song != nullptr ? song->songName : std::string();
}

std::string ConfigData::GetSongLV(int32_t id) const {
    const SongConfigure* song = Song(id);
    return song != nullptr ? song->level : std::string();
}

int32_t ConfigData::GetSongSpeed(int32_t id) const {
    const SongConfigure* song = Song(id);
    return song != nullptr ? song->speed : 0;
}

int32_t ConfigData::GetSongSceneId(int32_t id) const {
    const SongConfigure* song = Song(id);
    if (song == nullptr) return 0;
    if (song->sceneId != -1) return song->sceneId;
    // The upper end is exclusive, hence the + 1: with 4 scenes the call is Range(1, 5) and gives 1
    // to 4. The draw is used as an id without a lookup, so it relies on scene ids running from 1
    // without gaps.
    return engine::Engine::Current().GetRandom().Range(1, static_cast<int>(sceneArr.size()) + 1);
}

SongConfigure ConfigData::GetSongConfigByID(int32_t id) const {
    const SongConfigure* song = Song(id);
    return song != nullptr ? *song : SongConfigure{};
}

int32_t ConfigData::GetNextSong(int32_t id) const {
    const std::vector<SongConfigure>& songDataArr = SongCatalogue::Instance().Songs();
    if (songDataArr.empty()) return -1;
    // Stops one short of the end so that i + 1 stays in range; the last song falls through to the
    // wrap. With ids 4, 7, 9, song 7 gives 9, while 9 and an unknown 5 both give 4.
    for (size_t i = 0; i + 1 < songDataArr.size(); ++i) {
        if (songDataArr[i].id == id) return songDataArr[i + 1].id;
    }
    return songDataArr.front().id;
}

std::vector<SongConfigure> ConfigData::GetSongADArr() const {
    const std::vector<SongConfigure>& songDataArr = SongCatalogue::Instance().Songs();
    const UserDataManager& save = UserDataManager::Instance();
    std::vector<SongConfigure> ordered;
    ordered.reserve(songDataArr.size());
    for (const SongConfigure& song : songDataArr) {
        if (song.lockType == 0 || save.IsExistSong(song.id)) {
            ordered.push_back(song);
        } else {
            // Inserting at the front reverses the locked songs: A free, B locked, C free, D locked
            // becomes D, B, A, C.
            ordered.insert(ordered.begin(), song);
        }
    }
    return ordered;
}

int32_t ConfigData::GetADSong() const {
    const std::vector<SongConfigure>& songDataArr = SongCatalogue::Instance().Songs();
    const UserDataManager& save = UserDataManager::Instance();
    for (const int32_t index : GameTools::GetRandomArr(0, static_cast<int32_t>(songDataArr.size()))) {
        const SongConfigure& song = songDataArr[static_cast<size_t>(index)];
        // Narrower than GetSongADArr, which puts every unowned song with a lockType other than 0
        // first; here only lockType 2 counts.
        if (song.lockType == 2 && !save.IsExistSong(song.id)) return song.id;
    }
    return -1;
}

// Unlike GetPlayerTemplatePath, a missing id is not logged.
const PlayerConfigure* ConfigData::GetPlayerConfigureByID(int32_t id) const {
    const auto found = playerDic.find(id);
    return found != playerDic.end() ? &found->second : nullptr;
}

std::string ConfigData::GetPlayerTemplatePath(int32_t id) const {
    const PlayerConfigure* skin = FindIn(playerDic, id, "the player id is not exist");
    return skin != nullptr ? skin->templatePath : std::string();
}

int32_t ConfigData::GetADPlayer() const {
    const UserDataManager& save = UserDataManager::Instance();
    for (const int32_t index : GameTools::GetRandomArr(0, static_cast<int32_t>(playerDataArr.size()))) {
        const PlayerConfigure& skin = playerDataArr[static_cast<size_t>(index)];
        if (skin.lockType == 2 && !save.IsExistPlayer(skin.id) && skin.gold < 3) return skin.id;
    }
    return -1;
}

std::string ConfigData::GetSceneTemplatePath(int32_t id) const {
    const SceneConfigure* scene = Scene(id);
    return scene != nullptr ? scene->templatePath : std::string();
}

int32_t ConfigData::GetSceneColorIndex(int32_t id) const {
    const SceneConfigure* scene = Scene(id);
    return scene != nullptr ? scene->colorIndex : 0;
}

// An unknown colour set is logged by FindIn; an index out of range or a text that does not parse
// gives the same transparent black without a log line here.
glm::vec4 ConfigData::GetSceneColorByIndex(int32_t colorId, int32_t colorIndex) const {
    const SceneColorConfigure* colors = FindIn(colorDic, colorId, "the color id is not exist");
    if (colors == nullptr || colorIndex < 0 || static_cast<size_t>(colorIndex) >= colors->colorArr.size()) {
        return glm::vec4(0.0f);
    }
    return engine::ParseColor(colors->colorArr[static_cast<size_t>(colorIndex)]).value_or(glm::vec4(0.0f));
}

// Lookups by id miss from here until the tables are handed over again, though the arrays still
// list the records and AllTablesArrived keeps its answer.
void ConfigData::Dispose() {
    playerDic.clear();
    sceneDic.clear();
}

}  // namespace lumatrek
