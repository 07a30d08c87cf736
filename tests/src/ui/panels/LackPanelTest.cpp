/*
 * Checks the dialog offered when gold runs short: how it treats the skin display's camera, and
 * when its advert pays. Panels are opened through the panel manager, buttons are clicked directly,
 * and Run lets the animations play out. The payment is tied to the end of the diamond flight and
 * not to the click, so gold is compared both before and after that wait.
 */
#include "src/ui/panels/LackPanel.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "src/core/Common.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/EventTriggerListener.h"
#include "src/ui/panels/CommonPanel.h"
#include "src/ui/panels/ResultsFixture.h"

namespace {

using lumatrek::PanelType;

constexpr const char* LackPath = "Game/UIRoot/SecondLayer/LackPanel";

class LackPanelTest : public resultstest::ResultsFixture {
protected:
    [[nodiscard]] engine::Button* Button(const std::string& name) {
        return Find(std::string(LackPath) + "/Dialog/" + name)->Get<engine::Button>();
    }
    [[nodiscard]] bool IsOpen() { return Find(LackPath)->ActiveFlag(); }
};

TEST_F(LackPanelTest, TheSkinDisplayIsHiddenBehindTheDialogOnlyWhileTheShopShowsIt) {
    engine::Camera* display = lumatrek::Common::DisplayCamera();
    ASSERT_NE(display, nullptr);
    // In the pass where the shop is not showing, the camera stays on throughout; in the other it
    // goes off on opening and must be back after the close.
    for (const bool shopShowing : {false, true}) {
        SCOPED_TRACE(shopShowing);
        // The accessor gives a reference to shared state, so this has to be set before the dialog
        // opens and reads it.
        lumatrek::CommonPanel::PlayerShowState() = shopShowing;
        display->SetEnabled(true);
        lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
        EXPECT_EQ(display->IsEnabled(), !shopShowing);
        Run(0.5f);
        Button("CloseBtn")->Click();
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(display->IsEnabled());
    }
}

TEST_F(LackPanelTest, ATapOnTheBackdropClosesTheDialogWithNothingPaid) {
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
    const int32_t before = lumatrek::UserDataManager::Instance().TotalGold();
    lumatrek::EventTriggerListener* backdrop =
        Find(std::string(LackPath) + "/MaskObj")->Get<lumatrek::EventTriggerListener>();
    ASSERT_NE(backdrop, nullptr);
    backdrop->OnEventPointClick(engine::PointerEventData{});
    EXPECT_FALSE(IsOpen());
    // As long as the wait in the paying test below, so a late reward would show up here.
    Run(3.0f);
    EXPECT_EQ(lumatrek::UserDataManager::Instance().TotalGold(), before);
}

TEST_F(LackPanelTest, AWatchedAdvertPaysFiveHundredOnceTheDiamondsLandEvenIfTheDialogHasGone) {
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
    lumatrek::ADManager* adverts = lumatrek::ADManager::Instance();
    ASSERT_NE(adverts, nullptr);
    // The reward comes at once.
    adverts->IsDebug = true;
    lumatrek::UserDataManager& save = lumatrek::UserDataManager::Instance();
    const int32_t before = save.TotalGold();
    Button("ADBtn")->Click();
    EXPECT_EQ(save.TotalGold(), before) << "paid when the diamonds land";
    EXPECT_TRUE(IsOpen());
    // Removes the panels while the diamonds are still flying. The payment must therefore not
    // depend on the dialog being alive.
    lumatrek::UIPanelManager::Instance().Dispose();
    Run(3.0f);
    EXPECT_EQ(save.TotalGold(), before + lumatrek::LackPanel::RewardGold);
}

}  // namespace
