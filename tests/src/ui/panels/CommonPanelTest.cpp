/*
 * Exercises the bar with the home and shop tabs, the gold display and the buttons that open
 * dialogs. Most steps are real taps on the scene, and the outcome is read from icons, scales,
 * texts and which panels are open. The selected tab is read through the class and not through an
 * open panel, so it carries over from one opening to the next. The balance comes from the save,
 * which the tests change both while the bar is open and while it is closed.
 */
#include "src/ui/panels/CommonPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/panels/DialogsFixture.h"

namespace {

using lumatrek::CommonPanel;
using lumatrek::PanelType;

const std::string bar = "Game/UIRoot/SecondLayer/CommonPanel/";
// Built from the string above, so it has to stay below it: globals in one source file are
// initialised in order of definition.
const std::string tabs = bar + "TabBar/Tabs/";

class CommonPanelTest : public dialogstest::DialogsFixture {
protected:
    CommonPanel* OpenBar() { return Open<CommonPanel>(PanelType::CommonPanel); }

    [[nodiscard]] std::string Icon(const std::string& path) {
        return FindComponent<engine::Image>(path)->sprite.name;
    }
    [[nodiscard]] float ScaleOf(const std::string& path) { return Find(path)->GetTransform().LocalScale().x; }
    [[nodiscard]] std::string GoldText() {
        return FindComponent<engine::Text>(bar + "TopBar/GoldBtn/GoldText")->Value();
    }
};

TEST_F(CommonPanelTest, TheTabStateShowsTheSelectedTab) {
    CommonPanel* panel = OpenBar();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int tab;
        bool shop;
        const char* homeIcon;
        const char* shopIcon;
        float homeScale;
        float shopScale;
        float highlightX;
    };
    // The shop comes first because the home tab is selected on opening. Each case then really
    // switches tabs, and the halfway checks find the home button between 1.0 and 1.2.
    for (const Case& each : {Case{2, true, "Home_001b", "Shop_001a", 1.0f, 1.2f, 270.0f},
                             Case{1, false, "Home_001a", "Shop_001b", 1.2f, 1.0f, -270.0f}}) {
        panel->SetBtnState(each.tab);
        EXPECT_EQ(CommonPanel::PlayerShowState(), each.shop) << each.tab;
        EXPECT_EQ(Icon(tabs + "HomeBtn/HomeIcon"), each.homeIcon) << each.tab;
        EXPECT_EQ(Icon(tabs + "ShopBtn/ShopIcon"), each.shopIcon) << each.tab;
        // No time has run since SetBtnState, so the highlight must jump to its place while the
        // buttons are still to be scaled.
        EXPECT_EQ(Find(tabs + "SelectTrans")->GetTransform().LocalPosition(),
                  glm::vec3(each.highlightX, 0, 0));
        Run(CommonPanel::TabScaleTime / 2);
        EXPECT_GT(ScaleOf(tabs + "HomeBtn"), 1.0f) << "still growing or shrinking";
        EXPECT_LT(ScaleOf(tabs + "HomeBtn"), 1.2f) << "still growing or shrinking";
        // Together with the half before, this makes one and a half tween times, well past the end,
        // so the final scales can be compared closely.
        Run(CommonPanel::TabScaleTime);
        EXPECT_FLOAT_EQ(ScaleOf(tabs + "HomeBtn"), each.homeScale) << each.tab;
        EXPECT_FLOAT_EQ(ScaleOf(tabs + "ShopBtn"), each.shopScale) << each.tab;
    }
}

TEST_F(CommonPanelTest, TheTabsSwitchBetweenTheSongListAndTheShopAndTheStateOutlivesAClosing) {
    // The song list is opened first so that the tap on the shop tab has a panel to close.
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::SongPanel);
    OpenBar();
    Tap(tabs + "ShopBtn");
    EXPECT_TRUE(CommonPanel::PlayerShowState());
    EXPECT_TRUE(IsOpen(PanelType::ShopPanel));
    EXPECT_FALSE(IsOpen(PanelType::SongPanel));

    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::CommonPanel);
    OpenBar();
    EXPECT_TRUE(CommonPanel::PlayerShowState()) << "reopening the bar keeps the tab";
    EXPECT_EQ(Icon(tabs + "ShopBtn/ShopIcon"), "Shop_001a");

    Tap(tabs + "HomeBtn");
    EXPECT_FALSE(CommonPanel::PlayerShowState());
    EXPECT_TRUE(IsOpen(PanelType::SongPanel));
    EXPECT_FALSE(IsOpen(PanelType::ShopPanel));
}

TEST_F(CommonPanelTest, TheGoldTextFollowsTheBalance) {
    Save().UpdateGold(120);
    OpenBar();
    EXPECT_EQ(GoldText(), "120");
    // UpdateGold adds its argument to the balance and does not stop at zero: 120 - 200 = -80, and
    // 1000 more later gives 920.
    Save().UpdateGold(-200);
    EXPECT_EQ(GoldText(), "-80") << "every change of the balance is shown at once";

    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::CommonPanel);
    // Changed while the bar is closed, so the text can only be right if opening reads the balance
    // afresh.
    Save().UpdateGold(1000);
    OpenBar();
    EXPECT_EQ(GoldText(), "920");
}

TEST_F(CommonPanelTest, TheTopButtonsOpenTheirDialogsAndTheVipButtonDoesNothing) {
    OpenBar();
    const std::pair<const char*, PanelType> cases[] = {{"TopBar/GoldBtn", PanelType::LackPanel},
                                                       {"TopBar/SignBtn", PanelType::SignPanel},
                                                       {"TopBar/SettingBtn", PanelType::SettingPanel}};
    for (const auto& [button, opened] : cases) {
        // Stops the sound of the previous round, which could otherwise count as this button's
        // click.
        QuietEffects();
        Tap(bar + button);
        EXPECT_TRUE(IsOpen(opened)) << button;
        EXPECT_TRUE(ClickSounded()) << button;
        lumatrek::UIPanelManager::Instance().ClosePanel(opened);
        // Gives the closed dialog time to go before the next tap, which lands on whatever the hit
        // test finds at that point.
        Run(0.3f);
    }

    // Hidden in the template; shown here to tap it.
    Find(bar + "TopBar/VIPBtn")->SetActiveFlag(true);
    QuietEffects();
    const bool before = CommonPanel::PlayerShowState();
    Tap(bar + "TopBar/VIPBtn");
    EXPECT_FALSE(ClickSounded());
    EXPECT_EQ(CommonPanel::PlayerShowState(), before);
    for (const PanelType type : {PanelType::LackPanel, PanelType::SignPanel, PanelType::SettingPanel})
        EXPECT_FALSE(IsOpen(type));
}

}  // namespace
