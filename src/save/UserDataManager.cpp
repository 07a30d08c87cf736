/*
 * Holds the save record in memory and writes it out whole after each update. Queries and updates
 * both reach the record through Live, which reads it from storage when none is held; an update
 * edits it in place and ends in Store. Write failures are logged by JsonDataTool and not returned,
 * so a change stands in memory even when it could not be saved.
 */
#include "src/save/UserDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"

#include "src/core/MessageManager.h"
#include "src/save/JsonDataTool.h"
#include "src/save/LocalTimestamp.h"

namespace lumatrek {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// ReadJson also writes when the save file was not usable, so starting up can already create or
// replace the save.
void UserDataManager::Init() {
    Singleton::Init();
    userData = JsonDataTool::ReadJson<UserData>(filePath);
}

// The lists are emptied in memory only. No Store may follow here, or the emptied lists would
// replace the saved ones.
void UserDataManager::Dispose() {
    if (userData) {
        userData->playerList.clear();
        userData->sceneList.clear();
        userData->gunList.clear();
        userData->songList.clear();
        userData->collectList.clear();
    }
    userData.reset();
}

// `userData` is mutable so that const queries can load it too. The returned reference ends with
// Dispose, so it should not be kept across one.
UserData& UserDataManager::Live() const {
    if (!userData) userData = JsonDataTool::ReadJson<UserData>(filePath);
    return *userData;
}

// Going through Live means that a call after Dispose reads the record back first instead of
// dereferencing an empty optional.
void UserDataManager::Store() const {
    JsonDataTool::WriteJson(filePath, Live());
}

bool UserDataManager::SignDayState() const {
    return IsNewDay(Live().signTimestamp);
}

bool UserDataManager::IsExistPlayer(int32_t id) const {
    return Contains(Live().playerList, id);
}

bool UserDataManager::IsExistSong(int32_t id) const {
    const std::vector<SongData>& songs = Live().songList;
    return std::any_of(songs.begin(), songs.end(), [id](const SongData& song) { return song.songId == id; });
}

// Edits made through the pointer change the live record but reach storage only with the next
// Store.
SongData* UserDataManager::GetSongData(int32_t id) {
    std::vector<SongData>& songs = Live().songList;
    const auto found =
        std::find_if(songs.begin(), songs.end(), [id](const SongData& song) { return song.songId == id; });
    return found == songs.end() ? nullptr : &*found;
}

bool UserDataManager::HasCollect(int32_t id) const {
    return Contains(Live().collectList, id);
}

void UserDataManager::UpdateGold(int32_t gold) {
    int32_t& total = Live().totalGold;
    // The stored balance is 32 bits: a sum past either end stops there rather than turning to the other sign.
    const int64_t sum = int64_t{total} + gold;
    // `total` refers to the live record, so TotalGold already returns the new balance when the
    // message goes out. For example, 2147483640 plus 100 gives a sum of 2147483740 and a stored
    // 2147483647.
    total = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // The two differ only when the clamp has cut the sum.
    if (total != sum) {
        engine::Engine::Current().GetLog().Warning("the gold balance stops at " + std::to_string(total) +
                                                   " instead of " + std::to_string(sum));
    }
    // The panels that show the balance read it when they open, so a change before any of them exists has
    // nobody to tell.
    MessageManager::BroadMessageIfHeard(BusMessages::OnHandleGoldMessage);
    Store();
}

void UserDataManager::UpdatePlayGameCount() {
    ++Live().playGameCount;
    Store();
}

void UserDataManager::UpdateLevelCount() {
    ++Live().levelCount;
    Store();
}

void UserDataManager::UpdateLuckPanelState(int32_t state) {
    Live().luckPanelState = state;
    Store();
}

void UserDataManager::UpdateNewPlayer(int32_t state) {
    Live().newPlayer = state;
    Store();
}

void UserDataManager::UpdateLastSongID(int32_t id) {
    Live().lastSongId = id;
    Store();
}

void UserDataManager::UpdatePlayerID(int32_t id) {
    Live().playerId = id;
    Store();
}

void UserDataManager::AddPlayer(int32_t id) {
    if (!IsExistPlayer(id)) Live().playerList.push_back(id);
    Store();
}

// A listed song with 2 stars and 900 points that gets 3 stars and 700 points ends with 3 and 900.
void UserDataManager::AddSong(int32_t id, int32_t star, int32_t score) {
    if (SongData* song = GetSongData(id)) {
        song->UpdateSongData(star, score);
    } else {
        Live().songList.emplace_back(id, star, score);
    }
    Store();
}

void UserDataManager::UpdateCollectList(int32_t id) {
    if (!HasCollect(id)) Live().collectList.push_back(id);
    Store();
}

void UserDataManager::RemoveCollect(int32_t id) {
    std::vector<int32_t>& list = Live().collectList;
    if (const auto found = std::find(list.begin(), list.end(), id); found != list.end()) list.erase(found);
    Store();
}

// Does not ask SignDayState itself: each call counts a claim, so the caller checks first. The
// timestamp and that check read the same shifted clock.
void UserDataManager::UpdateSignTimestamp() {
    UserData& record = Live();
    record.signTimestamp = NowTimestamp();
    ++record.signDay;
    Store();
}

void UserDataManager::UpdateSound(int32_t state) {
    Live().sound = state;
    Store();
}

void UserDataManager::UpdateVibrate(int32_t state) {
    Live().vibrate = state;
    Store();
}

void UserDataManager::UpdateMusic(int32_t state) {
    Live().music = state;
    Store();
}

void UserDataManager::UpdateLanguageIndex(int32_t index) {
    Live().languageIndex = index;
    Store();
}

void UserDataManager::UpdateSensitivity(float value) {
    Live().sensitivity = value;
    Store();
}

void UserDataManager::UpdateRateState(int32_t state) {
    Live().rateState = state;
    Store();
}

}  // namespace lumatrek
