// Ids of the language table's rows that the code shows itself (the templates' texts carry their own ids).
#pragma once

#include <cstdint>

namespace lumatrek::TextId {

// Each value is the key of a table row, so changing a number shows a different text, and a new
// constant needs a row with the same number in the language table.
constexpr int32_t Easy = 56;
constexpr int32_t Normal = 57;
constexpr int32_t Hard = 58;
constexpr int32_t NewSong = 59;
constexpr int32_t HotSong = 60;
// Rows 61 to 72 have no name here, so the constants cannot be walked as one unbroken range.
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
// The one value out of rising order: Cancel is row 20, not the 93 that its place between 92 and 94
// suggests.
constexpr int32_t Cancel = 20;
constexpr int32_t StoreLoginTitle = 94;
constexpr int32_t StoreLoginScopes = 95;
constexpr int32_t StoreLoginConfirm = 96;
constexpr int32_t SplashAdTitle = 97;
constexpr int32_t SplashAdBody = 98;
constexpr int32_t FullScreenAdTitle = 99;
constexpr int32_t FullScreenAdBody = 100;
constexpr int32_t RewardedAdTitle = 101;
constexpr int32_t RewardedAdBody = 102;
constexpr int32_t Skip = 103;
constexpr int32_t Close = 104;
constexpr int32_t Seconds = 105;
constexpr int32_t BannerAd = 106;
constexpr int32_t RewardName = 107;
constexpr int32_t OverlayFps = 108;
constexpr int32_t OverlayLog = 109;
constexpr int32_t TablesFailed = 110;
constexpr int32_t AddNotMp3 = 111;
constexpr int32_t AddUnreadable = 112;
constexpr int32_t AddTooLong = 113;
constexpr int32_t AddTooShort = 114;
constexpr int32_t AddSilent = 115;
constexpr int32_t AddNoRhythm = 116;
constexpr int32_t AddAlreadyAdded = 117;
constexpr int32_t AddBusy = 118;
constexpr int32_t AddCannotStore = 119;
constexpr int32_t AddDamaged = 120;
constexpr int32_t AddFailed = 121;
// The numbers jump from 121 to 131. Look in the table before taking one between them for a new
// text, since its row may already be in use.
constexpr int32_t CalibrateSoundStep = 131;
constexpr int32_t CalibratePictureStep = 132;
// "{0}" stands for the milliseconds.
constexpr int32_t SoundDelay = 133;
constexpr int32_t PictureDelay = 134;
constexpr int32_t CalibrateNext = 137;
constexpr int32_t CalibrateDone = 138;
// The last id below the skin names. Skin 3, for instance, reads row 1003, so new ids must keep
// clear of the rows from 1000 up that skins use.
constexpr int32_t CalibrateUneven = 139;
// A skin's name is the row at this base plus the skin's id.
constexpr int32_t SkinNames = 1000;

}  // namespace lumatrek::TextId
