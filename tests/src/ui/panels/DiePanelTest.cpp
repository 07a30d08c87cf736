/*
 * Follows the panel shown when a run dies: a four-second countdown with a shrinking bar, a refuse
 * button that appears late, and a continue button that leads to a rewarded advert. The first two
 * tests let time pass and compare the display with the seconds since opening. The last one sets
 * the run's state in GameCtrl by hand, because that state decides whether a reward still revives.
 */
#include "src/ui/panels/DiePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/gameplay/GameCtrl.h"
#include "src/services/ADManager.h"
#include "src/ui/panels/ResultsFixture.h"

namespace {

using lumatrek::PanelType;

class DiePanelTest : public resultstest::ResultsFixture {
protected:
    [[nodiscard]] engine::SceneObject* Element(const std::string& path) {
        return Find("Game/UIRoot/SecondLayer/DiePanel/Dialog/" + path);
    }
    [[nodiscard]] std::string TimeShown() { return Element("Clock/Time")->Get<engine::Text>()->Value(); }
    [[nodiscard]] float Fill() { return Element("Bar/Progress")->Get<engine::Image>()->FillAmount(); }
    // Reads the button's own flag, which says nothing about whether its parents are active.
    [[nodiscard]] bool RefuseShown() { return Element("NoBtn")->ActiveFlag(); }
};

TEST_F(DiePanelTest, TheCountdownShowsWholeSecondsLeftAndTheRefuseButtonComesAfterTwoSeconds) {
    ASSERT_NE(Open<lumatrek::DiePanel>(PanelType::DiePanel), nullptr);
    EXPECT_EQ(TimeShown(), "4");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(RefuseShown());

    struct Moment {
        float at;
        const char* shown;
        bool refuse;
    };
    float now = 0.0f;
    // The seconds left are rounded up: at 1.5 there are 2.5 left, shown as 3, and at 2.05 there
    // are 1.95 left, shown as 2. The moments 1.95 and 2.05 enclose the appearance of the refuse
    // button.
    for (const Moment moment : {Moment{0.5f, "4", false}, Moment{1.5f, "3", false}, Moment{1.95f, "3", false},
                                Moment{2.05f, "2", true}, Moment{3.5f, "1", true}, Moment{4.5f, "0", true},
                                Moment{8.0f, "0", true}}) {
        // Moments count from the opening while Run takes a duration, so only the difference is
        // run. The list must stay in ascending order.
        Run(moment.at - now);
        now = moment.at;
        SCOPED_TRACE(moment.at);
        EXPECT_EQ(TimeShown(), moment.shown);
        EXPECT_EQ(RefuseShown(), moment.refuse);
        EXPECT_NEAR(Fill(), std::max(0.0f, 1.0f - now / 4.0f), 0.02f);
    }
    EXPECT_TRUE(Find("Game/UIRoot/SecondLayer/DiePanel")->ActiveFlag()) << "it waits for a choice";
}

TEST_F(DiePanelTest, EveryOpeningStartsAFreshCountdownWithTheRefuseButtonHidden) {
    ASSERT_NE(Open<lumatrek::DiePanel>(PanelType::DiePanel), nullptr);
    Run(3.0f);
    ASSERT_TRUE(RefuseShown());
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::DiePanel);
    Run(0.5f);

    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::DiePanel);
    EXPECT_EQ(TimeShown(), "4");
    EXPECT_FALSE(RefuseShown());
    Run(1.0f);
    // A countdown left over from the first opening would be at 3 + 0.5 + 1 = 4.5 seconds by now
    // and show 0.
    EXPECT_EQ(TimeShown(), "3") << "the countdown of the first opening no longer runs";
    EXPECT_FALSE(RefuseShown());
    EXPECT_NEAR(Fill(), 0.75f, 0.02f);
}

TEST_F(DiePanelTest, ARewardForARunThatIsNoLongerDyingRevivesNothing) {
    ASSERT_NE(Open<lumatrek::DiePanel>(PanelType::DiePanel), nullptr);
    lumatrek::ADManager* adverts = lumatrek::ADManager::Instance();
    ASSERT_NE(adverts, nullptr);
    // The reward comes at once, as if it arrived after the run had been given up.
    adverts->IsDebug = true;
    lumatrek::GameCtrl& run = lumatrek::GameCtrl::Instance();
    // Set before the click, because in this mode the reward arrives during the click itself.
    run.GameState = lumatrek::GameState::GameEnd;
    Element("ContinueBtn")->Get<engine::Button>()->Click();
    EXPECT_EQ(run.GameState, lumatrek::GameState::GameEnd);
    EXPECT_TRUE(Find("Game/UIRoot/SecondLayer/DiePanel")->ActiveFlag());
}

}  // namespace
