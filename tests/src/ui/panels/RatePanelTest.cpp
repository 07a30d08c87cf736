/*
 * Drives the rating dialog through taps on scene paths and checks star sprites, the saved rating
 * state and the captured output. Each case opens the panel through the panel manager, taps a child
 * of the dialog and then reads back what changed. The store page is recognised by its address in
 * the captured lines, so the capture is cleared right before the tap that should produce it.
 */
#include "src/ui/panels/RatePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "src/ui/panels/DialogsFixture.h"

namespace {

using lumatrek::PanelType;
using lumatrek::RatePanel;

const std::string rateDialog = "Game/UIRoot/SecondLayer/RatePanel/Dialog/";

class RatePanelTest : public dialogstest::DialogsFixture {
protected:
    RatePanel* OpenRating() { return Open<RatePanel>(PanelType::RatePanel); }
    [[nodiscard]] std::string Star(int number) {
        return FindComponent<engine::Image>(rateDialog + "Star/" + std::to_string(number))->sprite.name;
    }
    [[nodiscard]] bool Logged(const std::string& text) const {
        return std::any_of(capture.lines.begin(), capture.lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(RatePanelTest, ATappedStarLightsItselfAndTheStarsBeforeIt) {
    OpenRating();
    // The order both raises and lowers the rating: after 3, a tap on 1 must darken stars 2 and 3
    // again. It ends on 2, which the checks after reopening rely on: star 2 lit, star 3 dark.
    for (const int tapped : {3, 1, 5, 2}) {
        QuietEffects();
        Tap(rateDialog + "Star/" + std::to_string(tapped));
        EXPECT_TRUE(ClickSounded()) << tapped;
        for (int star = 1; star <= 5; ++star)
            EXPECT_EQ(Star(star), star <= tapped ? "Rate_Star_001a" : "Rate_Star_001b")
                << tapped << " " << star;
    }
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::RatePanel);
    OpenRating();
    EXPECT_EQ(Star(2), "Rate_Star_001a") << "the stars keep their look while the dialog lives";
    EXPECT_EQ(Star(3), "Rate_Star_001b") << "the stars keep their look while the dialog lives";
}

TEST_F(RatePanelTest, TheRateButtonRecordsTheRatingAndOpensTheStorePage) {
    engine.GetSettings().Set("pages.storePage", std::string("https://store.test/lumatrek"));
    OpenRating();
    EXPECT_TRUE(BannerShowing());
    Tap(rateDialog + "Star/1");
    capture.Clear();
    Tap(rateDialog + "RateBtn");
    EXPECT_EQ(Save().Record().rateState, 1);
    // Dropping the live record makes the next read come from storage, so an unsaved change would
    // show up as 0.
    Save().Dispose();
    EXPECT_EQ(Save().Record().rateState, 1) << "stored at once";
    EXPECT_FALSE(IsOpen(PanelType::RatePanel));
    EXPECT_FALSE(BannerShowing());
    EXPECT_TRUE(Logged("https://store.test/lumatrek"));
}

TEST_F(RatePanelTest, TheCloseButtonAndTheBackdropCloseWithoutRating) {
    for (const bool backdrop : {false, true}) {
        OpenRating();
        QuietEffects();
        if (backdrop) {
            // A point near the screen's corner lies outside the dialog, so the backdrop takes the
            // tap.
            TapAt({20.0f, 20.0f});
        } else {
            Tap(rateDialog + "CloseBtn");
        }
        EXPECT_FALSE(IsOpen(PanelType::RatePanel)) << backdrop;
        EXPECT_TRUE(ClickSounded()) << backdrop;
        EXPECT_EQ(Save().Record().rateState, 0) << backdrop;
    }
}

}  // namespace
