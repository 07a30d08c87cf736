#include "src/ui/panels/SignPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "src/core/Common.h"
#include "src/ui/panels/CommonPanel.h"
#include "src/ui/panels/ShopFixture.h"

namespace {

using lumatrek::PanelType;
using lumatrek::SignPanel;
using lumatrek::UserDataManager;

// Long enough for every marker of a doubled claim to land and the done tween to end.
constexpr float flightSeconds = 3.0f;

class SignPanelTest : public shoptest::ShopFixture {
protected:
    SignPanel* OpenSign() { return Open<SignPanel>(PanelType::SignPanel); }

    [[nodiscard]] bool IsOpen() {
        const engine::SceneObject* root = Find("Game/UIRoot/SecondLayer/SignPanel");
        return root != nullptr && root->ActiveFlag();
    }

    std::vector<bool> Masks() {
        std::vector<bool> masks;
        const SignPanel* sign = OpenedView();
        for (const std::unique_ptr<lumatrek::SignItem>& item : sign->Items())
            masks.push_back(Shown(item->Tile(), "Mask"));
        return masks;
    }

    SignPanel* OpenedView() {
        lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(PanelType::SignPanel);
        return logic != nullptr ? dynamic_cast<SignPanel*>(logic->uiPanel.get()) : nullptr;
    }

    engine::SceneObject* Root() { return Find("Game/UIRoot/SecondLayer/SignPanel"); }

    // Opens the dialog, presses the claim button and lets the gold fly; the gold gained.
    int32_t ClaimByButton() {
        OpenSign();
        const int32_t before = UserDataManager::Instance().TotalGold();
        if (Shown(Root(), "Dialog/ClaimBtn")) Click(Root(), "Dialog/ClaimBtn");
        Run(flightSeconds);
        return UserDataManager::Instance().TotalGold() - before;
    }
};

TEST_F(SignPanelTest, AFreshSaveOffersDayOneAndItsGoldArrivesWhenTheMarkersHaveFlown) {
    OpenSign();
    EXPECT_TRUE(capture.errors.empty()) << capture.errors.front();
    EXPECT_EQ(Masks(), std::vector<bool>(7, false));
    EXPECT_TRUE(Shown(Root(), "Dialog/ClaimBtn"));
    EXPECT_TRUE(Shown(Root(), "Dialog/ADBtn"));

    Click(Root(), "Dialog/ClaimBtn");
    EXPECT_EQ(UserDataManager::Instance().SignDay(), 1) << "the claim counts at once";
    EXPECT_EQ(UserDataManager::Instance().TotalGold(), 0) << "the gold is still flying";
    EXPECT_TRUE(Masks()[0]);
    EXPECT_FALSE(Shown(Root(), "Dialog/ClaimBtn"));
    const std::vector<engine::SceneObject*> markers = [this] {
        std::vector<engine::SceneObject*> found;
        engine::Transform& tile =
            Find("Game/UIRoot/SecondLayer/SignPanel/Dialog/SignTrans/Day1")->GetTransform();
        for (size_t i = 0; i < tile.ChildCount(); ++i) {
            if (tile.ChildAt(i).Owner().Name().starts_with("UIDiamond"))
                found.push_back(&tile.ChildAt(i).Owner());
        }
        return found;
    }();
    EXPECT_EQ(markers.size(), static_cast<size_t>(SignPanel::flyNum)) << "they start from the day's tile";

    Run(flightSeconds);
    EXPECT_EQ(UserDataManager::Instance().TotalGold(), 30);
    EXPECT_FALSE(IsOpen()) << "the dialog closes once the gold is in";
    const lumatrek::UserData& stored = Stored();
    EXPECT_EQ(stored.totalGold, 30);
    EXPECT_EQ(stored.signDay, 1);
    EXPECT_NE(stored.signTimestamp, 0);
}

// Every path to a claim is closed once today is claimed, also while the first claim's gold still flies.
TEST_F(SignPanelTest, ASecondClaimOnTheSameDayDoesNothing) {
    SignPanel* sign = OpenSign();
    sign->ClaimItem(1);
    sign->ClaimItem(2);
    sign->OnHandelItemClick(1);
    Run(flightSeconds);
    EXPECT_EQ(UserDataManager::Instance().TotalGold(), 30);
    EXPECT_EQ(UserDataManager::Instance().SignDay(), 1);

    OpenSign();
    EXPECT_FALSE(Shown(Root(), "Dialog/ClaimBtn"));
    EXPECT_FALSE(Shown(Root(), "Dialog/ADBtn"));
    EXPECT_EQ(Masks(), std::vector<bool>({true, false, false, false, false, false, false}));
    sign->ClaimItem(1);
    sign->OnHandelItemClick(1);
    Run(flightSeconds);
    EXPECT_EQ(UserDataManager::Instance().TotalGold(), 30);
    EXPECT_TRUE(IsOpen()) << "nothing was claimed, so nothing closes the dialog";
}

// A week of daily claims, one a day: the table's gold, doubled through the advert path, and a seventh day
// that completes the week without gold and leaves the dialog open; after it nothing is offered. The
// parameter is the claim's scale (2: through the advert).
class SignWeekTest : public SignPanelTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SignWeekTest, SevenDailyClaimsPayTheTable) {
    const int32_t scale = GetParam();
    std::vector<int32_t> paid;
    for (int day = 0; day < 7; ++day) {
        SetLocalNow(2026, 3, 10 + day, 12, 0);
        SignPanel* sign = OpenSign();
        EXPECT_EQ(Shown(Root(), "Dialog/ClaimBtn"), day != 6) << day;
        EXPECT_TRUE(Shown(Root(), "Dialog/ADBtn")) << day;
        const int32_t before = UserDataManager::Instance().TotalGold();
        sign->ClaimItem(scale);
        Run(flightSeconds);
        paid.push_back(UserDataManager::Instance().TotalGold() - before);
    }
    EXPECT_EQ(paid, (std::vector<int32_t>{30 * scale, 50 * scale, 70 * scale, 100 * scale, 120 * scale,
                                          150 * scale, 0}));
    EXPECT_TRUE(IsOpen()) << "the seventh claim leaves the dialog open";
    EXPECT_EQ(Masks(), std::vector<bool>(7, true));

    SetLocalNow(2026, 3, 17, 12, 0);
    SignPanel* sign = OpenSign();
    EXPECT_FALSE(Shown(Root(), "Dialog/ClaimBtn"));
    EXPECT_FALSE(Shown(Root(), "Dialog/ADBtn"));
    sign->ClaimItem(scale);
    EXPECT_EQ(Stored().signDay, 7) << "no claim after the week";
}

INSTANTIATE_TEST_SUITE_P(PlainAndThroughTheAdvert, SignWeekTest, ::testing::Values(1, 2));

// The claim count, not the calendar, picks the day: gaps are not paid, and only a later local date opens the
// next claim (one minute past midnight is enough; an earlier time or day on a moved-back clock is not).
TEST_F(SignPanelTest, TheNextClaimNeedsALaterLocalDate) {
    struct Step {
        int month, day, hour, minute;
        int32_t paid;
    };
    const Step steps[] = {
        {5, 10, 23, 59, 30},  // first claim, late in the evening
        {5, 10, 8, 0, 0},     // clock set back to the morning of the same day
        {5, 11, 0, 1, 50},    // two minutes later on the next local date
        {5, 9, 12, 0, 0},     // clock set back a few days in the same month
        {5, 5, 12, 0, 0},
        {5, 20, 12, 0, 70},  // a week skipped: the next day of the table, not the day of the date
        {5, 20, 18, 0, 0},
    };
    for (const Step& step : steps) {
        SetLocalNow(2026, step.month, step.day, step.hour, step.minute);
        EXPECT_EQ(ClaimByButton(), step.paid) << step.month << "-" << step.day << " " << step.hour;
    }
    EXPECT_EQ(Stored().signDay, 3);
}

TEST_F(SignPanelTest, OnlyTheTileOfTheCurrentDayClaims) {
    SignPanel* sign = OpenSign();
    Click(Root(), "Dialog/SignTrans/Day2");
    Click(Root(), "Dialog/SignTrans/Day7");
    EXPECT_EQ(UserDataManager::Instance().SignDay(), 0);
    Click(Root(), "Dialog/SignTrans/Day1");
    EXPECT_EQ(UserDataManager::Instance().SignDay(), 1);
    Run(flightSeconds);
    EXPECT_EQ(UserDataManager::Instance().TotalGold(), 30);
    EXPECT_NE(sign, nullptr);
}

TEST_F(SignPanelTest, TheGoldTextFollowsTheBalance) {
    UserDataManager::Instance().UpdateGold(120);
    OpenSign();
    const auto gold = [this] {
        return Root()
            ->GetTransform()
            .FindByPath("Dialog/GoldBtn/GoldText")
            ->Owner()
            .Get<engine::Text>()
            ->Value();
    };
    EXPECT_EQ(gold(), "120");
    UserDataManager::Instance().UpdateGold(-20);
    EXPECT_EQ(gold(), "100");
}

TEST_F(SignPanelTest, TheDialogHidesTheShopPreviewWhileTheShopTabIsSelected) {
    engine::Camera* camera = lumatrek::Common::DisplayCamera();
    for (const bool shopTab : {true, false}) {
        SCOPED_TRACE(shopTab);
        lumatrek::CommonPanel::PlayerShowState() = shopTab;
        camera->SetEnabled(shopTab);
        OpenSign();
        EXPECT_FALSE(camera->IsEnabled());
        Click(Root(), "Dialog/CloseBtn");
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(camera->IsEnabled(), shopTab);
    }
    lumatrek::CommonPanel::PlayerShowState() = false;
}

TEST_F(SignPanelTest, TheGoldButtonOpensTheLackOfGoldDialog) {
    OpenSign();
    Click(Root(), "Dialog/GoldBtn");
    EXPECT_NE(lumatrek::UIPanelManager::Instance().Find(PanelType::LackPanel), nullptr);
}

}  // namespace
