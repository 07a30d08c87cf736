/*
 * Shows tips through ShowTip and follows the box as it slides up and the panel closes itself. Time
 * is advanced by hand, with checks placed shortly before and after the one-second mark.
 */
#include "src/ui/panels/TipPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "src/core/ShowTip.h"
#include "src/ui/panels/DialogsFixture.h"

namespace {

using lumatrek::PanelType;
using lumatrek::TipPanel;

const std::string box = "Game/UIRoot/ThirdLayer/TipPanel/TipMask";

class TipPanelTest : public dialogstest::DialogsFixture {
protected:
    [[nodiscard]] float BoxY() { return Find(box)->Get<engine::RectTransform>()->AnchoredPosition().y; }
    [[nodiscard]] std::string Text() { return FindComponent<engine::Text>(box + "/Tip")->Value(); }
};

TEST_F(TipPanelTest, ATipSlidesUpShowingItsTextAndClosesItselfAfterASecond) {
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::TipPanel);
    EXPECT_FALSE(Find(box)->ActiveFlag()) << "an opening without a message shows no box";

    lumatrek::ShowTip("广告还在准备中!");
    EXPECT_TRUE(Find(box)->ActiveInTree());
    EXPECT_EQ(Text(), "广告还在准备中!");
    Run(0.5f);
    EXPECT_GT(BoxY(), 0.0f);
    EXPECT_LT(BoxY(), TipPanel::SlideHeight);
    EXPECT_TRUE(IsOpen(PanelType::TipPanel));
    // Brings the total to 1.05 s, just past the end of the slide.
    Run(0.55f);
    EXPECT_FALSE(IsOpen(PanelType::TipPanel));
    EXPECT_FLOAT_EQ(BoxY(), TipPanel::SlideHeight);
}

TEST_F(TipPanelTest, ASecondTipReplacesTheFirstAndStartsTheSlideAgain) {
    lumatrek::ShowTip("网络连接异常!");
    Run(0.6f);
    lumatrek::ShowTip("下载失败");
    EXPECT_EQ(Text(), "下载失败");
    Tick();
    EXPECT_LT(BoxY(), TipPanel::SlideHeight / 10) << "from the bottom again";
    // By now 1.2 s have passed since the first tip but only about 0.6 s since the second, so a
    // closing left over from the first would show here.
    Run(0.6f);
    EXPECT_TRUE(IsOpen(PanelType::TipPanel)) << "the first slide's end does not close the second tip";
    Run(0.45f);
    EXPECT_FALSE(IsOpen(PanelType::TipPanel));
}

TEST_F(TipPanelTest, ATipWhileGameTimeStandsStillStillGoesAway) {
    // With game time stopped, only a slide that runs on unscaled time can finish.
    engine.GetClock().SetTimeScale(0.0f);
    lumatrek::ShowTip("网络连接异常!");
    Run(1.1f);
    EXPECT_FALSE(IsOpen(PanelType::TipPanel));
    engine.GetClock().SetTimeScale(1.0f);
}

}  // namespace
