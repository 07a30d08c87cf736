// Ids of the language table's rows that the code shows itself (the templates' texts carry their own ids).
#pragma once

#include <cstdint>

namespace lumatrek::TextId {

constexpr int32_t Easy = 56;
constexpr int32_t Normal = 57;
constexpr int32_t Hard = 58;
constexpr int32_t NewSong = 59;
constexpr int32_t HotSong = 60;
constexpr int32_t BestScore = 73;
constexpr int32_t Miss = 74;
constexpr int32_t ComboNice = 75;
constexpr int32_t ComboGreat = 76;
constexpr int32_t ComboAwesome = 77;
constexpr int32_t Combo = 78;
constexpr int32_t EnterMp3Path = 79;
constexpr int32_t NetworkProblem = 80;
constexpr int32_t Decoding = 81;
constexpr int32_t Analysing = 82;
constexpr int32_t BuildingLevel = 83;
constexpr int32_t Saving = 84;
constexpr int32_t SongAdded = 85;
constexpr int32_t AdNotReady = 86;
constexpr int32_t SongLoadFailed = 87;
constexpr int32_t LevelMissing = 88;
constexpr int32_t Language = 89;
constexpr int32_t Chinese = 90;
constexpr int32_t English = 91;
constexpr int32_t Loading = 92;

}  // namespace lumatrek::TextId
