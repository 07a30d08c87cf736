/*
 * Turns panel and button enumerators into text through two constant tables, falling back to the
 * decimal number for a value without a name.
 */
#include "src/core/PanelTypes.h"

#include <array>
#include <string_view>
#include <utility>

namespace lumatrek {

namespace {

// Indexed by the PanelType value, so the order must match the enumeration: slot 7 is SongPanel,
// which is 7. A new enumerator needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 24> panelTypeNames = {
    "None",        "GamePanel",        "CelebratePanel", "SettingPanel",     "LoadingPanel",
    "TipPanel",    "NovicePanel",      "SongPanel",      "DiePanel",         "SignPanel",
    "ShopPanel",   "IntroPanel",       "PlayerPanel",    "GameSettingPanel", "DownLoadPanel",
    "GiftPanel",   "AchievementPanel", "PausePanel",     "LackPanel",        "LuckPanel",
    "CommonPanel", "RatePanel",        "QuitPanel",      "CalibratePanel"};

// Stored as pairs because the button values have gaps and cannot serve as an index.
constexpr std::array<std::pair<int32_t, std::string_view>, 24> btnTypeNames = {{
    {0, "None"},
    {100, "LoadingPanel"},
    {200, "SongPanel"},
    {201, "SongPanel_GoldBtn"},
    {300, "GamePanel"},
    {400, "SettingPanel"},
    {500, "TipPanel"},
    {600, "DiePanel"},
    {700, "ShopPanel"},
    {800, "SignPanel"},
    {900, "IntroPanel"},
    {1000, "PlayerPanel"},
    {1100, "CelebratePanel"},
    {1200, "GameSettingPanel"},
    {1300, "DownLoadPanel"},
    {1400, "GiftPanel"},
    {1500, "AchievementPanel"},
    {1600, "PausePanel"},
    {1700, "LackPanel"},
    {1800, "LuckPanel"},
    {1900, "CommonPanel"},
    {2000, "RatePanel"},
    {2100, "QuitPanel"},
    {2200, "CalibratePanel"},
}};

}  // namespace

std::string NameOf(PanelType type) {
    const auto value = static_cast<int32_t>(type);
    // The sign is tested before the cast, which would turn a negative value into a huge index. A
    // value of 24 is past the table and gives "24".
    if (value >= 0 && static_cast<size_t>(value) < panelTypeNames.size()) {
        return std::string(panelTypeNames[static_cast<size_t>(value)]);
    }
    return std::to_string(value);
}

std::string NameOf(PanelBtnType type) {
    const auto value = static_cast<int32_t>(type);
    // 201 finds "SongPanel_GoldBtn"; 202 has no pair and gives "202".
    for (const auto& [number, name] : btnTypeNames) {
        if (number == value) return std::string(name);
    }
    return std::to_string(value);
}

}  // namespace lumatrek
