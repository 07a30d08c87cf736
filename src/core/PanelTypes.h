// The panel enumerations with their fixed values, and their names as the log texts write them.
#pragma once

#include <cstdint>
#include <string>

namespace lumatrek {

enum class PanelType : int32_t {
    None = 0,
    GamePanel = 1,
    CelebratePanel = 2,
    SettingPanel = 3,
    LoadingPanel = 4,
    TipPanel = 5,
    NovicePanel = 6,
    SongPanel = 7,
    DiePanel = 8,
    SignPanel = 9,
    ShopPanel = 10,
    IntroPanel = 11,
    PlayerPanel = 12,
    GameSettingPanel = 13,
    DownLoadPanel = 14,
    GiftPanel = 15,
    AchievementPanel = 16,
    PausePanel = 17,
    LackPanel = 18,
    LuckPanel = 19,
    CommonPanel = 20,
    RatePanel = 21,
    // The question before the game ends, asked from the top screen.
    QuitPanel = 22,
    CalibratePanel = 23,
};

// Button groups: a panel's buttons are numbered within a block of one hundred starting at its base.
enum class PanelBtnType : int32_t {
    None = 0,
    LoadingPanel = 100,
    SongPanel = 200,
    SongPanel_GoldBtn = 201,
    GamePanel = 300,
    SettingPanel = 400,
    TipPanel = 500,
    DiePanel = 600,
    ShopPanel = 700,
    SignPanel = 800,
    IntroPanel = 900,
    PlayerPanel = 1000,
    CelebratePanel = 1100,
    GameSettingPanel = 1200,
    DownLoadPanel = 1300,
    GiftPanel = 1400,
    AchievementPanel = 1500,
    PausePanel = 1600,
    LackPanel = 1700,
    LuckPanel = 1800,
    CommonPanel = 1900,
    RatePanel = 2000,
    QuitPanel = 2100,
    CalibratePanel = 2200,
};

enum class PanelLayer : int32_t { FirstLayer = 0, SeondLayer = 1, ThirdLayer = 2 };

enum class PanelCloseType : int32_t { Hide = 0, Destroy = 1 };

// The enumerator's name; its number when it has none.
[[nodiscard]] std::string NameOf(PanelType type);
[[nodiscard]] std::string NameOf(PanelBtnType type);

}  // namespace lumatrek
