// The loading screen in the game's first scene on the built resources: where the bar leads, its label,
// the verdict table, the age notice, and verdicts that come after the screen has gone.
#include "src/ui/panels/LoadingPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/Text.h"
#include "sdk/store/AccountFile.h"
#include "sdk/store/StoreHost.h"
#include "src/config/ConfigData.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/Game.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/PanelLogics.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::LoadingPanel;
using lumatrek::PanelType;

// Starts the real game scene with a signed-in device. The usual order is Launch, a few ticks for
// the sign-in answer, then RunOutTheBar or a verdict sent through the store host.
class LoadingPanelTest : public testsupport::GameFixture {
protected:
    // Resource root, settings and config files are put in place here because the scene loaded by
    // Launch reads them.
    LoadingPanelTest() {
        const std::filesystem::path built = std::filesystem::path(LUMATREK_BUILD_DIR) / "data";
        engine.GetResources().SetRoot(built / "Resources");
        engine.GetSettings().Set("ads.fill", false);
        // The device is signed in and every answer comes in the next frame tick.
        engine.GetSettings().Set("store.presetAccount", true);
        engine.GetSettings().Set("store.answerDelaySeconds", 0.0f);
        std::filesystem::create_directories(engine.App().StreamingAssetsPath());
        // Copies the files directly inside the folder; without the recursive option its subfolders
        // are not followed. The parent folder has to exist first, hence the step before.
        std::filesystem::copy(built / "StreamingAssets" / "Configs",
                              engine.App().StreamingAssetsPath() / "Configs");
    }
    // Returns void because the ASSERT macros need it. A failed one leaves this function only, and
    // the calling test goes on.
    void Launch() {
        ASSERT_TRUE(engine.LoadScene("Scenes/Game"));
        Tick();
        // The table service lives on from earlier engines of this process: it is asked again here.
        lumatrek::ConfigData::Instance().RequestTables();
        // Pumps the bundle manager directly and not through engine ticks, so the tables arrive
        // without the bar moving on. After 100 rounds it gives up and the check below fails.
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i)
            lumatrek::AssetBundleManager::Instance().OnUpdaten();
        ASSERT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
    }
    // Adding 0.5 rounds to the nearest tick, so a product that falls just under a whole number
    // does not lose one: 1 s gives 90.5, cut to 90.
    void Run(float seconds) { Tick(static_cast<int>(seconds * 90.0f + 0.5f)); }

    // Null once the manager no longer has the screen, which is how the tests notice that it has
    // gone. Call it again after ticks that may destroy the screen instead of keeping the pointer.
    [[nodiscard]] static LoadingPanel* Panel() {
        const lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(PanelType::LoadingPanel);
        return logic != nullptr ? dynamic_cast<LoadingPanel*>(logic->uiPanel.get()) : nullptr;
    }
    // A panel counts as open when its root exists and is active together with its parents; a
    // missing logic, panel or root counts as closed.
    [[nodiscard]] static bool IsOpen(PanelType type) {
        const lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
        const engine::SceneObject* root =
            logic != nullptr && logic->uiPanel ? logic->uiPanel->panelObj.Get() : nullptr;
        return root != nullptr && root->ActiveInTree();
    }
    // The handle is checked first because it can outlive the object it points to.
    [[nodiscard]] static bool Shown(const engine::Handle<engine::SceneObject>& object) {
        return object.IsAlive() && object->ActiveInTree();
    }
    // The same question for a component, answered by the object that owns it.
    template <class T>
    [[nodiscard]] static bool Shown(const engine::Handle<T>& component) {
        return component.IsAlive() && component->Owner().ActiveInTree();
    }
    // Ticks until the screen has gone, keeping the last label it showed.
    std::string RunOutTheBar() {
        std::string last;
        // Stops after 900 ticks, which is 10 s, so a bar that never finishes cannot hang the test.
        for (int i = 0; i < 90 * 10 && Panel() != nullptr; ++i) {
            // The label is read before the tick, since that tick may destroy the screen and the
            // text with it.
            if (const engine::Text* label = Panel()->progressText.Get()) last = label->Value();
            Tick();
        }
        return last;
    }
};

TEST(LoadingPanelLabelTest, TheBarShowsItsFillAsAWholePercentage) {
    // The fill is rounded to the nearest whole percent: 0.456 is 45.6 and shows 46, 0.004 is 0.4
    // and shows 0, and 0.995 is 99.5 and already shows 100.
    const std::pair<float, const char*> cases[] = {{0.0f, "Loading...0%"},     {0.004f, "Loading...0%"},
                                                   {0.456f, "Loading...46%"},  {0.5f, "Loading...50%"},
                                                   {0.995f, "Loading...100%"}, {1.0f, "Loading...100%"}};
    for (const auto& [fill, text] : cases) EXPECT_EQ(LoadingPanel::ProgressLabel(fill), text) << fill;
}

TEST(LoadingPanelReactionTest, EachVerdictHasItsReaction) {
    using Reaction = LoadingPanel::ComplianceReaction;
    // Codes outside the table, such as 0 and 501, must lead to no reaction, just like the listed
    // 1030.
    const std::pair<int, Reaction> cases[] = {
        {500, Reaction::StartLoading},
        {1000, Reaction::LogOutAndShowLogin},
        {1001, Reaction::LogOutAndShowLogin},
        {1030, Reaction::None},
        {1050, Reaction::LogOutAndShowLogin},
        {1100, Reaction::LogOutAndShowLogin},
        {1200, Reaction::NetworkTip},
        {9002, Reaction::LogOutAndShowLogin},
        {0, Reaction::None},
        {501, Reaction::None},
    };
    for (const auto& [code, reaction] : cases) EXPECT_EQ(LoadingPanel::ReactionTo(code), reaction) << code;
}

TEST_F(LoadingPanelTest, AFreshSaveGoesFromTheBarStraightIntoARunOfTheLastSong) {
    Launch();
    ASSERT_NE(Panel(), nullptr);
    // Gives the sign-in answer, which comes with a tick, time to arrive and start the bar.
    Tick(3);
    // Valid until the bar has run out, which destroys the screen; nothing below that point may use
    // it.
    LoadingPanel& panel = *Panel();
    EXPECT_FALSE(Shown(panel.loginBtn)) << "the device was signed in";
    EXPECT_TRUE(Shown(panel.progressObj));
    EXPECT_FALSE(panel.userIdentifier.empty());
    ASSERT_TRUE(panel.progressText.IsAlive());
    EXPECT_EQ(panel.progressText->Value().rfind("Loading...", 0), 0u);
    EXPECT_EQ(RunOutTheBar(), "Loading...100%");
    EXPECT_TRUE(lumatrek::LoadingLogic::GameStart());
    EXPECT_EQ(lumatrek::UIPanelManager::Instance().Find(PanelType::LoadingPanel), nullptr) << "destroyed";
    EXPECT_EQ(lumatrek::GameCtrl::Instance().GameState, lumatrek::GameState::GameReady);
    EXPECT_EQ(lumatrek::GameCtrl::Instance().PlayingID(), 1090);
    EXPECT_FALSE(IsOpen(PanelType::SongPanel));
}

TEST_F(LoadingPanelTest, APlayerWhoFinishedARunGoesToTheSongListWithTheTopBar) {
    // Set before the launch, so the screen finds the flag when it decides where the bar leads.
    lumatrek::UserDataManager::Instance().UpdateNewPlayer(1);
    Launch();
    Tick(3);
    ASSERT_NE(Panel(), nullptr);
    RunOutTheBar();
    EXPECT_TRUE(lumatrek::LoadingLogic::GameStart());
    EXPECT_TRUE(IsOpen(PanelType::SongPanel));
    EXPECT_TRUE(IsOpen(PanelType::CommonPanel));
    EXPECT_EQ(lumatrek::GameCtrl::Instance().GameState, lumatrek::GameState::None) << "no run started";
}

TEST_F(LoadingPanelTest, TheAgeNoticeOpensAndClosesWithItsButtons) {
    Launch();
    // Taken without further ticks, so the notice is tried while the screen is certain to be there.
    LoadingPanel& panel = *Panel();
    EXPECT_FALSE(Shown(panel.anchorObj));
    panel.ageBtn->Click();
    EXPECT_TRUE(Shown(panel.anchorObj));
    panel.closeBtn->Click();
    EXPECT_FALSE(Shown(panel.anchorObj));
}

TEST_F(LoadingPanelTest, AVerdictAfterTheScreenHasGoneStillSignsThePlayerOut) {
    Launch();
    Tick(3);
    RunOutTheBar();
    ASSERT_EQ(Panel(), nullptr);
    // The run it led into has had its time to fetch the song (this data folder has no songs).
    Run(1.0f);
    // This file stands for the signed-in player: it must exist before the verdict and be gone
    // after it.
    const std::filesystem::path account = sdk::store::AccountFilePath(engine.App().PersistentDataPath());
    ASSERT_TRUE(std::filesystem::exists(account));
    // Forgets errors logged so far, for example by the song fetch, so the check below covers the
    // verdict alone.
    capture.Clear();
    sdk::store::StoreHost::Acquire().ReportCompliance(1050);
    Tick(2);
    EXPECT_FALSE(std::filesystem::exists(account));
    EXPECT_TRUE(capture.errors.empty());
    EXPECT_EQ(lumatrek::GameCtrl::Instance().PlayingID(), 1090) << "the run it led into is left alone";
}

TEST_F(LoadingPanelTest, ASignOutVerdictWhileTheBarFillsStopsIt) {
    Launch();
    Tick(3);
    ASSERT_NE(Panel(), nullptr);
    // One second in, the bar is still filling, so the verdict meets it halfway.
    Run(1.0f);
    // In the reaction table 1001 means logging out and showing the login button, which is what the
    // two visibility checks look for.
    sdk::store::StoreHost::Acquire().ReportCompliance(1001);
    Tick(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Shown(Panel()->loginBtn));
    EXPECT_FALSE(Shown(Panel()->progressObj));
    // Enough further time for a bar that was merely hidden, and not stopped, to finish and start
    // the game.
    Run(6.0f);
    EXPECT_NE(Panel(), nullptr) << "the stopped bar leads nowhere";
    EXPECT_FALSE(lumatrek::LoadingLogic::GameStart());
    EXPECT_EQ(lumatrek::GameCtrl::Instance().GameState, lumatrek::GameState::None);
}

}  // namespace
