// Owner of the one live save record: a query per field the game reads and an operation per change, each
// change stored (file and key-value copy) before it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/core/Singleton.h"
#include "src/save/SongData.h"
#include "src/save/UserData.h"

namespace lumatrek {

class UserDataManager final : public Singleton<UserDataManager> {
public:
    [[nodiscard]] int32_t LastSongID() const { return Live().lastSongId; }
    [[nodiscard]] int32_t PlayerID() const { return Live().playerId; }
    [[nodiscard]] int32_t PlayGameCount() const { return Live().playGameCount; }
    [[nodiscard]] int32_t Vibrate() const { return Live().vibrate; }
    [[nodiscard]] int32_t Sound() const { return Live().sound; }
    [[nodiscard]] int32_t Music() const { return Live().music; }
    [[nodiscard]] float Sensitivity() const { return Live().sensitivity; }
    [[nodiscard]] int32_t TotalGold() const { return Live().totalGold; }
    [[nodiscard]] int32_t NewPlayer() const { return Live().newPlayer; }
    [[nodiscard]] int32_t SignDay() const { return Live().signDay; }
    [[nodiscard]] int32_t LanguageIndex() const { return Live().languageIndex; }
    // The live list, not a copy.
    [[nodiscard]] std::vector<int32_t>& CollectList() { return Live().collectList; }
    // True while today's sign-in can still be claimed.
    [[nodiscard]] bool SignDayState() const;
    // The whole live record, for reports.
    [[nodiscard]] const UserData& Record() const { return Live(); }

    [[nodiscard]] bool IsExistPlayer(int32_t id) const;
    [[nodiscard]] bool IsExistSong(int32_t id) const;
    // The live entry of the song, or nullptr; it stays valid until the song list grows.
    [[nodiscard]] SongData* GetSongData(int32_t id);
    [[nodiscard]] bool HasCollect(int32_t id) const;

    // Adds to the balance (a negative amount spends, unchecked; the sum stops at the ends of int32), tells
    // "OnHandleGoldMessage", then stores.
    void UpdateGold(int32_t gold);
    void UpdatePlayGameCount();
    void UpdateLevelCount();
    void UpdateLuckPanelState(int32_t state);
    void UpdateNewPlayer(int32_t state);
    void UpdateLastSongID(int32_t id);
    void UpdatePlayerID(int32_t id);
    // Appends an unowned skin; stores in either case.
    void AddPlayer(int32_t id);
    // Raises the stars and score of a listed song, or appends a new entry.
    void AddSong(int32_t id, int32_t star, int32_t score);
    void UpdateCollectList(int32_t id);
    // Removes the first occurrence, if any.
    void RemoveCollect(int32_t id);
    // Claims today's sign-in: the timestamp becomes now and the claim count grows by one.
    void UpdateSignTimestamp();
    void UpdateSound(int32_t state);
    void UpdateVibrate(int32_t state);
    void UpdateMusic(int32_t state);
    void UpdateLanguageIndex(int32_t index);
    void UpdateSensitivity(float value);
    void UpdateRateState(int32_t state);

    // Drops the record; the next use reads it from storage again.
    void Dispose() override;

protected:
    void Init() override;

private:
    friend class Singleton<UserDataManager>;
    UserDataManager() = default;

    [[nodiscard]] UserData& Live() const;
    void Store() const;

    // Loaded in Init, and again on first use after Dispose.
    mutable std::optional<UserData> userData;
    const std::string filePath = "lumatrek.tavimo";
};

}  // namespace lumatrek
