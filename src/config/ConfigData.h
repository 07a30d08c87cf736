// Lookups over the five catalogue tables for the run, the panels and the downloads. Each table is asked
// for at start-up and, once it arrives, kept twice: keyed by id and in file order; the songs go to the song
// catalogue, which lists the player's added songs with them. An id missing from its table answers empty or
// zero and logs an error line.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "src/config/ConfigTable.h"
#include "src/config/LanguageConfigure.h"
#include "src/config/PlayerConfigure.h"
#include "src/config/SceneColorConfigure.h"
#include "src/config/SceneConfigure.h"
#include "src/config/SongCatalogue.h"
#include "src/config/SongConfigure.h"
#include "src/config/TableRecords.h"
#include "src/core/MessageManager.h"
#include "src/core/Singleton.h"

namespace lumatrek {

class ConfigData final : public Singleton<ConfigData> {
public:
    // Broadcast when the language table arrives, so that open panels show its texts.
    static constexpr std::string_view LanguageArrivedMessage = "OnLanguageArrivedMessage";
    static constexpr int32_t ChineseIndex = 0;
    static constexpr int32_t EnglishIndex = 1;

    // The text in the save's language; a language index other than 0 (Chinese) or 1 means English. A text
    // missing in that language is the other language's (its id logged once); an unknown id answers its id.
    [[nodiscard]] std::string GetLanguage(int32_t id) const;
    // As GetLanguage, but nothing (and no log) before the table arrives or for an id it lacks.
    [[nodiscard]] std::optional<std::string> FindLanguage(int32_t id) const;
    // A song's name and the line under it as shown: a catalogue song's English name ("Neon Morning · 120
    // BPM" under its Chinese one) leads in English, with the Chinese name under it.
    struct SongTitles {
        std::string name;
        std::string info;
    };
    [[nodiscard]] SongTitles ShownSongTitles(const SongConfigure& song) const;
    // Empty for a song not in the catalogue.
    [[nodiscard]] std::string ShownSongName(int32_t id) const;
    // The skin's name in the shown language; the table's name when the language table has none for it.
    [[nodiscard]] std::string ShownSkinName(const PlayerConfigure& skin) const;
    // A song's level ("Easy", "Normal", "Hard" in any letter case) in the shown language; any other level
    // text as it stands.
    [[nodiscard]] std::string ShownLevel(const std::string& level) const;
    [[nodiscard]] bool InLocal(int32_t id) const;
    [[nodiscard]] std::string GetSongName(int32_t id) const;
    [[nodiscard]] std::string GetSongLV(int32_t id) const;
    [[nodiscard]] int32_t GetSongSpeed(int32_t id) const;
    // The song's scene; for -1 a new uniform draw from 1 to the number of scenes on every call.
    [[nodiscard]] int32_t GetSongSceneId(int32_t id) const;
    [[nodiscard]] SongConfigure GetSongConfigByID(int32_t id) const;
    // The song after `id` in file order; the first song after the last one or for an unknown id.
    [[nodiscard]] int32_t GetNextSong(int32_t id) const;
    // Songs to suggest for an advert: the unowned locked ones first (last in the table first), then the rest
    // as the table lists them.
    [[nodiscard]] std::vector<SongConfigure> GetSongADArr() const;
    // A random advert song the save does not own, or -1.
    [[nodiscard]] int32_t GetADSong() const;
    // nullptr when the skin is not in the table.
    [[nodiscard]] const PlayerConfigure* GetPlayerConfigureByID(int32_t id) const;
    [[nodiscard]] std::string GetPlayerTemplatePath(int32_t id) const;
    // A random advert skin the save does not own and priced below 3, or -1.
    [[nodiscard]] int32_t GetADPlayer() const;
    [[nodiscard]] std::string GetSceneTemplatePath(int32_t id) const;
    [[nodiscard]] int32_t GetSceneColorIndex(int32_t id) const;
    // Colour `colorIndex` of colour set `colorId`; transparent black when it is missing or not a colour.
    [[nodiscard]] glm::vec4 GetSceneColorByIndex(int32_t colorId, int32_t colorIndex) const;

    [[nodiscard]] const std::vector<SongConfigure>& SongDataArr() const {
        return SongCatalogue::Instance().Songs();
    }
    [[nodiscard]] const std::vector<PlayerConfigure>& PlayerDataArr() const { return playerDataArr; }
    [[nodiscard]] const std::vector<SceneConfigure>& SceneArr() const { return sceneArr; }
    [[nodiscard]] const std::vector<SceneColorConfigure>& ColorArr() const { return colorArr; }
    [[nodiscard]] const std::vector<LanguageConfigure>& LanguageArr() const { return languageArr; }
    // True once each of the five tables has been handed over.
    [[nodiscard]] bool AllTablesArrived() const { return arrived.all(); }

    // Asks the table loader for the five tables, in the order song, skin, scene, colour, text; each is
    // handed over when it arrives. Init does it once; a later call asks again.
    void RequestTables();
    // Empties the skin and scene maps; colours, texts, the arrays and the catalogue's songs stay.
    void Dispose() override;

protected:
    void Init() override;

private:
    friend class Singleton<ConfigData>;
    ConfigData() = default;

    // The map by id and the array in file order that the table of T fills.
    template <class T>
    struct Kept {
        std::map<int32_t, T>& dic;
        std::vector<T>& arr;
    };
    template <class T>
    [[nodiscard]] Kept<T> KeptFor() {
        if constexpr (std::is_same_v<T, PlayerConfigure>) {
            return {playerDic, playerDataArr};
        } else if constexpr (std::is_same_v<T, SceneConfigure>) {
            return {sceneDic, sceneArr};
        } else if constexpr (std::is_same_v<T, SceneColorConfigure>) {
            return {colorDic, colorArr};
        } else {
            static_assert(std::is_same_v<T, LanguageConfigure>, "a table this service does not keep");
            return {languageDic, languageArr};
        }
    }
    // Replaces what the table of T filled before.
    template <class T>
    void OnTable(const ConfigTable<T>& table) {
        arrived.set(TableRecordIndex<T>());
        if constexpr (std::is_same_v<T, SongConfigure>) {
            std::vector<SongConfigure> ordered;
            ordered.reserve(table.Count());
            for (const auto& [key, record] : table.Entries()) ordered.push_back(record);
            SongCatalogue::Instance().SetTableSongs(std::move(ordered));
        } else {
            std::map<int32_t, T> made;
            std::vector<T> ordered;
            ordered.reserve(table.Count());
            for (const auto& [key, record] : table.Entries()) {
                made.emplace(key, record);
                ordered.push_back(record);
            }
            const Kept<T> kept = KeptFor<T>();
            kept.dic = std::move(made);
            kept.arr = std::move(ordered);
            if constexpr (std::is_same_v<T, LanguageConfigure>) {
                MessageManager::BroadMessageIfHeard<>(LanguageArrivedMessage);
            }
        }
    }
    [[nodiscard]] const SongConfigure* Song(int32_t id) const;
    [[nodiscard]] const SceneConfigure* Scene(int32_t id) const;

    std::map<int32_t, PlayerConfigure> playerDic;
    std::vector<PlayerConfigure> playerDataArr;
    std::map<int32_t, SceneConfigure> sceneDic;
    std::vector<SceneConfigure> sceneArr;
    std::map<int32_t, SceneColorConfigure> colorDic;
    std::vector<SceneColorConfigure> colorArr;
    std::map<int32_t, LanguageConfigure> languageDic;
    std::vector<LanguageConfigure> languageArr;
    // Ids already logged as missing a language's text: each is said once.
    mutable std::set<int32_t> reportedTexts;
    // One flag per record class of TableRecordList.
    std::bitset<tableRecordCount> arrived;
};

}  // namespace lumatrek
