/*
 * Checks where the banner strip lies, which notices it sends, how its creative changes and how a
 * full-screen advert covers it. The fixture loads one banner through the real loader and then
 * listens to it with the same recorder. Show puts the strip on screen within the call, while its
 * notices wait for a tick, so the tests read the scene at once but tick before they read the
 * journal.
 */
#include "sdk/ads/BannerAdvert.h"

#include <gtest/gtest.h>

#include <memory>

#include "AdsFixture.h"
#include "sdk/ads/FullScreenAdvert.h"

namespace {

using adstest::Journal;

class BannerAdvertTest : public adstest::AdsFixture {
protected:
    // The order matters: the banner reaches the recorder in the tick after the load, and the
    // journal is cleared afterwards so that tests see notices of showing alone.
    BannerAdvertTest() {
        StartSdk();
        sdk::ads::CreateLoader().LoadBanner(adstest::Slot(), recorder);
        Tick();
        journal.clear();
        banner = recorder->banner;
        banner->SetNotices(recorder);
    }

    // The strip's rectangle in screen pixels. A missing strip is reported as a failure and gives
    // an empty rectangle, because an ASSERT cannot leave a function that returns a value.
    [[nodiscard]] engine::Rect StripRect() {
        const engine::SceneObject* strip = OnScreen("Banner");
        EXPECT_NE(strip, nullptr);
        if (strip == nullptr) return {};
        return *engine::ScreenRect(*strip->Get<engine::RectTransform>(), engine.App().Screen());
    }

    std::shared_ptr<sdk::ads::BannerAdvert> banner;
};

TEST_F(BannerAdvertTest, TheStripRunsFromItsPlaceToTheBottomOfTheScreenOnAnyScreen) {
    for (const engine::ScreenSize screen : {engine::ScreenSize{1080, 1920}, engine::ScreenSize{1200, 1600}}) {
        engine.App().SetScreen(screen);
        Tick();
        // The second argument is the strip's top edge measured downwards: 1720 on the 1920 high
        // screen and 1400 on the 1600 high one, leaving 200 pixels of strip on both.
        banner->Show(0.0f, static_cast<float>(screen.height) - 200.0f);
        const engine::Rect rect = StripRect();
        EXPECT_NEAR(rect.min.x, 0.0f, 0.5f);
        EXPECT_NEAR(rect.min.y, static_cast<float>(screen.height) - 200.0f, 0.5f);
        EXPECT_NEAR(rect.max.x, static_cast<float>(screen.width), 0.5f);
        EXPECT_NEAR(rect.max.y, static_cast<float>(screen.height), 0.5f);
        banner->Dispose();
        EXPECT_EQ(OnScreen("Banner"), nullptr);
        // The disposed banner is replaced by one built straight from a slot and the host, so the
        // next screen starts afresh without another load.
        banner = std::make_shared<sdk::ads::BannerAdvert>(adstest::Slot(), &Host());
    }
}

TEST_F(BannerAdvertTest, ThePlayerClosesTheStripAndTheSameBannerMayComeBack) {
    banner->Show(0.0f, 1720.0f);
    EXPECT_TRUE(journal.empty());
    Tick();
    EXPECT_EQ(journal, (Journal{"rendered", "shown"}));
    Click("AdsSdk/Overlay/Banner");
    // Both clicks fall before one tick, and their notices keep the order of the clicks. The close
    // button does not count as a click on the strip, so "clicked" appears once.
    Click("AdsSdk/Overlay/Banner/CloseBtn");
    Tick();
    EXPECT_EQ(journal, (Journal{"rendered", "shown", "clicked", "closed", "removed"}));
    EXPECT_EQ(OnScreen("Banner"), nullptr);

    // A closed banner needs no new load before it is shown again, unlike a video, which is shown
    // once.
    banner->Show(0.0f, 1720.0f);
    Tick();
    EXPECT_NE(OnScreen("Banner"), nullptr);
    EXPECT_EQ(journal.back(), "shown");
}

TEST_F(BannerAdvertTest, TheCreativeChangesEverySlideInterval) {
    // The interval is in milliseconds: at 0.4 s the first creative is still up, and by 0.6 s one
    // change has happened.
    banner->SetSlideInterval(500);
    banner->Show(0.0f, 1720.0f);
    TickSeconds(0.4f);
    EXPECT_EQ(banner->Creative(), 1);
    TickSeconds(0.2f);
    EXPECT_EQ(banner->Creative(), 2);
    EXPECT_EQ(engine.GetScene().Find("AdsSdk/Overlay/Banner/Creative")->Get<engine::Text>()->Value(),
              "广告 · 精选推荐 2");
}

TEST_F(BannerAdvertTest, UnderTheErrorOutcomeTheBannerFailsToRenderAndStaysOffScreen) {
    // The banner was already loaded by the constructor, so the outcome takes effect when it is
    // shown.
    Set("ads.outcome", "error");
    banner->Show(0.0f, 1720.0f);
    Tick();
    EXPECT_EQ(journal, Journal{"renderFailed"});
    EXPECT_EQ(OnScreen("Banner"), nullptr);
}

// A full-screen advert covers the strip while it is up, whether the strip was there first or came while it
// was up; the strip comes back when the cover ends.
TEST_F(BannerAdvertTest, AFullScreenAdvertHidesTheStripUntilItEnds) {
    // Tells a covered strip from a removed one: a covered strip is still in the scene but
    // inactive.
    const auto stripShown = [this] {
        const engine::SceneObject* strip = OnScreen("Banner");
        return strip != nullptr && strip->ActiveInTree();
    };
    for (const bool stripFirst : {true, false}) {
        SCOPED_TRACE(stripFirst ? "strip first" : "cover first");
        sdk::ads::CreateLoader().LoadFullScreenVideo(adstest::Slot(), recorder);
        Tick();
        const std::shared_ptr<sdk::ads::FullScreenAdvert> cover = recorder->fullScreen;
        ASSERT_NE(cover, nullptr);
        if (stripFirst) banner->Show(0.0f, 1720.0f);
        cover->Show();
        if (!stripFirst) banner->Show(0.0f, 1720.0f);
        Tick();
        ASSERT_NE(OnScreen("FullScreenVideo"), nullptr);
        EXPECT_NE(OnScreen("Banner"), nullptr) << "still showing, only covered";
        EXPECT_FALSE(stripShown());
        TickSeconds(1.0f);
        EXPECT_EQ(OnScreen("FullScreenVideo"), nullptr);
        EXPECT_TRUE(stripShown());
        banner->Dispose();
        banner = std::make_shared<sdk::ads::BannerAdvert>(adstest::Slot(), &Host());
    }
}

}  // namespace
