/*
 * Checks the life of the timed adverts, meaning splash, rewarded video and full-screen video, from
 * showing to the last notice. The helpers load an advert and clear the journal; a test then shows
 * it, clicks or disposes of it, and runs ticks until the countdown or a click ends it. The overlay
 * changes within the call while notices wait for a tick, and the order in which tests look at
 * scene and journal relies on this.
 */
#include "sdk/ads/TimedAdvert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdsFixture.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using adstest::Journal;
using adstest::Slot;

class TimedAdvertTest : public adstest::AdsFixture {
protected:
    TimedAdvertTest() { StartSdk(); }

    // The tick delivers the advert to the recorder, so it must come before the recorder's pointer
    // is used. Clearing the journal drops the load notices, and from then on the same recorder
    // hears the advert itself.
    std::shared_ptr<sdk::ads::RewardedVideoAdvert> LoadRewarded() {
        sdk::ads::CreateLoader().LoadRewardedVideo(Slot(), recorder);
        Tick();
        journal.clear();
        recorder->rewarded->SetNotices(recorder);
        return recorder->rewarded;
    }
    std::shared_ptr<sdk::ads::FullScreenAdvert> LoadFullScreen() {
        sdk::ads::CreateLoader().LoadFullScreenVideo(Slot(), recorder);
        Tick();
        journal.clear();
        recorder->fullScreen->SetNotices(recorder);
        return recorder->fullScreen;
    }
};

// For a given outcome the two kinds differ just in the reward notice, which comes between
// "completed" and "closed".
TEST_F(TimedAdvertTest, AVideoEndsAsTheOutcomeSaysAndOnlyAWatchedRewardedVideoGrantsItsReward) {
    const struct {
        const char* outcome;
        Journal rewarded;
        Journal fullScreen;
    } cases[] = {
        {"reward", {"shown", "completed", "reward gems 5", "closed"}, {"shown", "completed", "closed"}},
        {"closeEarly", {"shown", "skipped", "closed"}, {"shown", "skipped", "closed"}},
        {"error", {"shown", "videoError", "closed"}, {"shown", "videoError", "closed"}},
    };
    for (const auto& each : cases) {
        // Set before the load, yet the error outcome still lets a video load and fails it while it
        // plays, whereas a splash already fails to render during its load.
        Set("ads.outcome", each.outcome);
        for (const bool rewarded : {true, false}) {
            // The cast gives both branches one type, so the rest of the loop can treat either
            // video as a TimedAdvert.
            const std::shared_ptr<sdk::ads::TimedAdvert> advert =
                rewarded ? std::shared_ptr<sdk::ads::TimedAdvert>(LoadRewarded()) : LoadFullScreen();
            const std::string kind = rewarded ? "RewardedVideo" : "FullScreenVideo";
            advert->Show();
            EXPECT_TRUE(journal.empty()) << kind << ": never inside the call";
            EXPECT_NE(OnScreen(kind), nullptr) << kind;
            TickSeconds(1.0f);
            EXPECT_EQ(journal, rewarded ? each.rewarded : each.fullScreen) << each.outcome << " " << kind;
            EXPECT_EQ(OnScreen(kind), nullptr) << each.outcome << " " << kind;
            EXPECT_EQ(advert->CurrentStage(), sdk::ads::Advert::Stage::Finished);
        }
    }
}

TEST_F(TimedAdvertTest, AWatchedVideoEndsOnlyWhenItsCountdownOfRealTimeIsOverEvenAtTimeScaleZero) {
    const std::shared_ptr<sdk::ads::RewardedVideoAdvert> advert = LoadRewarded();
    engine.GetClock().SetTimeScale(0.0f);
    advert->Show();
    // Halfway the video is still up and its countdown still reads 1; by 1 s of real time it must
    // have ended, though game time has not moved.
    TickSeconds(0.5f);
    EXPECT_EQ(journal, Journal{"shown"});
    EXPECT_EQ(engine.GetScene().Find("AdsSdk/Overlay/RewardedVideo/Countdown")->Get<engine::Text>()->Value(),
              "1 秒");
    TickSeconds(0.5f);
    EXPECT_EQ(journal.back(), "closed");
}

TEST_F(TimedAdvertTest, TheOverlayShowsTheGamesTextsAndItsOwnWhereTheGameHasNone) {
    sdk::ads::SetupOptions options = adstest::ValidSetup();
    // An empty string means the game has no text of its own, and the overlay then uses the SDK's.
    options.texts = [](sdk::OverlayText text) -> std::string {
        switch (text) {
            case sdk::OverlayText::RewardedTitle:
                return "Rewarded video";
            case sdk::OverlayText::RewardedBody:
                return "Watch to the end to get:";
            case sdk::OverlayText::Close:
                return "Close";
            case sdk::OverlayText::Seconds:
                return "s";
            default:
                return "";
        }
    };
    // Sets the SDK up again after the constructor started it. The new texts apply, and the loads
    // below work without a second start.
    sdk::ads::Initialise(std::move(options));
    // A missing object gives a marker text, so the comparison fails with a readable message
    // instead of following a null pointer.
    const auto textOf = [this](const std::string& path) {
        const engine::SceneObject* object = engine.GetScene().Find("AdsSdk/Overlay/" + path);
        return object != nullptr ? object->Get<engine::Text>()->Value() : std::string("(missing)");
    };
    const std::shared_ptr<sdk::ads::RewardedVideoAdvert> rewarded = LoadRewarded();
    rewarded->Show();
    Tick();
    EXPECT_EQ(textOf("RewardedVideo/Title"), "Rewarded video");
    // The body joins the game's text, a space and the placement's reward, here "gems" times 5.
    EXPECT_EQ(textOf("RewardedVideo/Body/Text"), "Watch to the end to get: gems x5");
    EXPECT_EQ(textOf("RewardedVideo/CloseBtn/Text"), "Close");
    EXPECT_EQ(textOf("RewardedVideo/Countdown"), "1 s");
    // Lets the rewarded video run out before the next advert is loaded and shown.
    TickSeconds(1.0f);
    const std::shared_ptr<sdk::ads::FullScreenAdvert> fullScreen = LoadFullScreen();
    fullScreen->Show();
    Tick();
    EXPECT_EQ(textOf("FullScreenVideo/Title"), "全屏视频") << "a text the game leaves empty is the SDK's own";
    // The game did supply a text for Close, so the full-screen video's button must ask for a
    // different text, one the game left empty.
    EXPECT_EQ(textOf("FullScreenVideo/CloseBtn/Text"), "跳过");
}

TEST_F(TimedAdvertTest, TheCloseControlEndsTheVideoEarlyWithoutRewardAndTheBodyReportsClicks) {
    const std::shared_ptr<sdk::ads::RewardedVideoAdvert> advert = LoadRewarded();
    advert->Show();
    Tick();
    Click("AdsSdk/Overlay/RewardedVideo/Body");
    EXPECT_EQ(journal, Journal{"shown"}) << "a click's notice waits for the frame tick";
    Tick();
    Click("AdsSdk/Overlay/RewardedVideo/CloseBtn");
    Tick();
    EXPECT_EQ(journal, (Journal{"shown", "barClicked", "skipped", "closed"}));
    // Waits past the moment the countdown would have ended, to show that closing also cancelled
    // the normal ending and its reward.
    TickSeconds(1.0f);
    EXPECT_EQ(journal.size(), 4u) << "no reward after the close";
}

TEST_F(TimedAdvertTest, TheCoverKeepsThePointerFromTheGameBelow) {
    engine::SceneObject& game = engine.GetScene().Create("GameCanvas");
    game.Add<engine::RectTransform>();
    game.Add<engine::CanvasScaler>();
    engine::SceneObject& button = engine.GetScene().Create("Button", &game.GetTransform());
    engine::RectTransform& rect = button.Add<engine::RectTransform>();
    // Anchors at opposite corners with no size offset stretch the button over its whole canvas, so
    // both points pressed below would hit it if nothing lay above.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.SetSizeOffset(glm::vec2(0.0f));
    button.Add<engine::Image>();
    int clicks = 0;
    button.Add<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    // A first click proves that the button works, otherwise a count that stays the same later
    // would prove nothing.
    Click("GameCanvas/Button");
    ASSERT_EQ(clicks, 1);

    LoadFullScreen()->Show();
    // The middle of the screen is the advert's body, a corner only its background.
    for (const glm::vec2 point : {glm::vec2(540.0f, 960.0f), glm::vec2(40.0f, 1880.0f)}) {
        engine.Pointer().Press(point);
        engine.Pointer().Release();
    }
    Tick();
    EXPECT_EQ(clicks, 1);
    // Two presses give one "barClicked": the body reports its press, while the background swallows
    // the other without a notice.
    EXPECT_EQ(journal, (Journal{"shown", "barClicked"}));
}

TEST_F(TimedAdvertTest, ADisposedAdvertLeavesTheScreenAtOnceAndIsNeverHeardOfAgain) {
    const std::shared_ptr<sdk::ads::FullScreenAdvert> advert = LoadFullScreen();
    advert->Show();
    // Disposed of before any tick, while the shown notice is still queued.
    advert->Dispose();
    EXPECT_EQ(OnScreen("FullScreenVideo"), nullptr);
    TickSeconds(1.5f);
    EXPECT_TRUE(journal.empty()) << "not even the shown notice already on its way";
    advert->Show();
    EXPECT_EQ(OnScreen("FullScreenVideo"), nullptr);
    EXPECT_EQ(capture.lines.back(), "a disposed advert cannot be shown: FullScreenVideo");
}

TEST_F(TimedAdvertTest, AVideoIsShownOnce) {
    const std::shared_ptr<sdk::ads::FullScreenAdvert> advert = LoadFullScreen();
    advert->Show();
    // The advert refuses a second showing with a different log line for each state: still on
    // screen here, already finished after the wait. Neither attempt adds a notice.
    advert->Show();
    EXPECT_EQ(capture.lines.back(), "the advert is already on screen: FullScreenVideo");
    TickSeconds(1.0f);
    advert->Show();
    EXPECT_EQ(capture.lines.back(), "the advert has been shown already: FullScreenVideo");
    EXPECT_EQ(OnScreen("FullScreenVideo"), nullptr);
    EXPECT_EQ(journal, (Journal{"shown", "completed", "closed"}));
}

// Disposes of its advert on the first notice of the ending, as a game does that reloads at once.
class DisposingOnCompletion final : public sdk::ads::FullScreenNotices {
public:
    DisposingOnCompletion(Journal& journal, std::shared_ptr<sdk::ads::FullScreenAdvert> advert)
        : journal(journal), advert(std::move(advert)) {}
    void HandleShown() override {}
    void HandleBarClicked() override {}
    void HandleClosed() override { journal.emplace_back("closed"); }
    void HandleCompleted() override {
        journal.emplace_back("completed");
        // Runs in the middle of the ending's notices, with "closed" still to come.
        advert->Dispose();
    }
    void HandleVideoError() override {}
    void HandleSkipped() override {}

private:
    Journal& journal;
    std::shared_ptr<sdk::ads::FullScreenAdvert> advert;
};

TEST_F(TimedAdvertTest, TheNoticesOfOneEndingAllArriveEvenWhenTheFirstDisposesOfTheAdvert) {
    const std::shared_ptr<sdk::ads::FullScreenAdvert> advert = LoadFullScreen();
    advert->SetNotices(std::make_shared<DisposingOnCompletion>(journal, advert));
    advert->Show();
    TickSeconds(1.0f);
    // Disposing drops a notice still queued from before, but an ending that has begun delivers the
    // rest of its notices. "shown" is absent because this listener does not record it.
    EXPECT_EQ(journal, (Journal{"completed", "closed"}));
}

// The first pass lets the splash run out and the second skips it; both must finish with "closed"
// and an empty screen.
TEST_F(TimedAdvertTest, ASplashShowsForItsSecondsOrUntilSkipped) {
    for (const bool skip : {false, true}) {
        sdk::ads::CreateLoader().LoadSplash(Slot(), recorder, 3500);
        Tick();
        journal.clear();
        recorder->splash->SetNotices(recorder);
        recorder->splash->Show();
        Tick();
        EXPECT_EQ(journal, (Journal{"aboutToShow", "shown"}));
        if (skip) {
            Click("AdsSdk/Overlay/Splash/CloseBtn");
            Tick();
        } else {
            // After 0.9 s nothing new has come; the last 0.1 s carries the splash past its end.
            TickSeconds(0.9f);
            EXPECT_EQ(journal.size(), 2u);
            TickSeconds(0.1f);
        }
        EXPECT_EQ(journal.back(), "closed") << skip;
        EXPECT_EQ(OnScreen("Splash"), nullptr);
    }
}

}  // namespace
