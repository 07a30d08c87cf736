/*
 * Opens the settings menu, taps its items by scene path and checks which panels are open
 * afterwards, whether the banner shows and what was logged. The menu also touches state outside
 * itself: the skin preview camera, which it switches off and back on depending on whether the shop
 * tab is selected. Cases that loop close every panel they opened, so that the next pass starts
 * from a closed menu.
 */
#include "src/ui/panels/SettingPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "src/ui/panels/CommonPanel.h"
#include "src/ui/panels/DialogsFixture.h"

namespace {

using lumatrek::CommonPanel;
using lumatrek::PanelType;
using lumatrek::SettingPanel;

const std::string settingDialog = "Game/UIRoot/SecondLayer/SettingPanel/Dialog/";

class SettingPanelTest : public dialogstest::DialogsFixture {
protected:
    SettingPanel* OpenMenu() { return Open<SettingPanel>(PanelType::SettingPanel); }
    [[nodiscard]] bool Logged(const std::string& text) const {
        return std::any_of(capture.lines.begin(), capture.lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(SettingPanelTest, OpeningShowsTheVersionAndTheBannerWhichClosingHides) {
    engine.GetSettings().Set("app.versionText", std::string("版本 2.4.1"));
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(FindComponent<engine::Text>(settingDialog + "VersionText")->Value(), "版本 2.4.1");
    EXPECT_TRUE(BannerShowing());
    Tap(settingDialog + "CloseBtn");
    EXPECT_FALSE(IsOpen(PanelType::SettingPanel));
    EXPECT_FALSE(BannerShowing());
}

TEST_F(SettingPanelTest, TheSkinPreviewCameraIsOffWhileTheMenuCoversTheShopAndLeftAloneOverTheSongList) {
    // This is the shared preview camera, not one owned by the menu, so its enabled flag carries
    // over from one pass to the next and is set again before each opening.
    engine::Camera* camera = lumatrek::Common::DisplayCamera();
    ASSERT_NE(camera, nullptr);
    for (const bool shop : {true, false}) {
        // The call returns a reference to shared state, and the assignment selects the tab the
        // menu believes it covers.
        CommonPanel::PlayerShowState() = shop;
        for (const bool enabledBefore : {true, false}) {
            if (shop && !enabledBefore) continue;  // the shop always has its preview on
            camera->SetEnabled(enabledBefore);
            OpenMenu();
            // Three combinations run. Over the shop the camera goes from on to off; over the song
            // list it keeps its flag, whether on or off. The last one matters on closing: a menu
            // that simply switched the camera on would fail there.
            EXPECT_EQ(camera->IsEnabled(), shop ? false : enabledBefore) << shop;
            Tap(settingDialog + "CloseBtn");
            EXPECT_EQ(camera->IsEnabled(), enabledBefore) << shop;
        }
    }
}

TEST_F(SettingPanelTest, TheItemsLeadToTheSoundDialogAndTheRatingDialogOverTheMenu) {
    const std::pair<const char*, PanelType> cases[] = {{"SettingItem", PanelType::GameSettingPanel},
                                                       {"RateItem", PanelType::RatePanel}};
    for (const auto& [item, opened] : cases) {
        OpenMenu();
        QuietEffects();
        Tap(settingDialog + item);
        EXPECT_TRUE(ClickSounded()) << item;
        EXPECT_TRUE(IsOpen(opened)) << item;
        // The dialog opens on top and the menu stays open beneath it, unlike the shop item, which
        // closes the menu.
        EXPECT_TRUE(IsOpen(PanelType::SettingPanel)) << item;
        lumatrek::UIPanelManager::Instance().ClosePanel(opened);
        lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::SettingPanel);
    }
}

TEST_F(SettingPanelTest, TheShopItemClosesTheMenuAndSelectsTheShopTab) {
    // The song list and top bar are opened first, so the tap has a selected tab to leave and the
    // switch to the shop can be observed.
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::SongPanel);
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::CommonPanel);
    OpenMenu();
    Tap(settingDialog + "ShopItem");
    EXPECT_FALSE(IsOpen(PanelType::SettingPanel));
    EXPECT_TRUE(IsOpen(PanelType::ShopPanel));
    EXPECT_FALSE(IsOpen(PanelType::SongPanel));
    EXPECT_TRUE(CommonPanel::PlayerShowState()) << "the top bar shows the shop as its tab";
    EXPECT_FALSE(BannerShowing());
}

TEST_F(SettingPanelTest, ThePrivacyItemOpensThePrivacyPage) {
    engine.GetSettings().Set("pages.privacyHost", std::string("https://pages.test"));
    OpenMenu();
    capture.Clear();
    Tap(settingDialog + "PrivacyItem");
    // Only the host comes from the settings; the rest of the address is added by the code under
    // test.
    EXPECT_TRUE(Logged("https://pages.test/privacy/privacy_kmrt.html"));
    EXPECT_TRUE(IsOpen(PanelType::SettingPanel));
}

}  // namespace
