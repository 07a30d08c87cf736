/*
 * Checks what a load reports for the four advert kinds and when. LoadKind picks the loader method
 * for a kind, the recorder writes the notices it receives into a journal, and the tests compare
 * that journal after chosen frame ticks. The table test builds bare engines to reach the failure
 * codes, while the fixture tests measure the load delay and the splash time-out.
 */
#include "sdk/ads/AdvertLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"

namespace {

using adstest::AdsFixture;
using adstest::Journal;
using adstest::Recorder;
using adstest::Slot;
using sdk::ads::AdvertKind;
using sdk::ads::PlacementRequest;

// The loader is a local that is gone when this returns, before the answer arrives, so a load must
// not depend on its loader staying alive. The time-out is in milliseconds and matters to a splash
// alone.
void LoadKind(AdvertKind kind, const PlacementRequest& placement, const std::shared_ptr<Recorder>& recorder,
              int splashTimeout = 3500) {
    sdk::ads::AdvertLoader loader = sdk::ads::CreateLoader();
    switch (kind) {
        case AdvertKind::Splash:
            return loader.LoadSplash(placement, recorder, splashTimeout);
        case AdvertKind::Banner:
            return loader.LoadBanner(placement, recorder);
        case AdvertKind::RewardedVideo:
            return loader.LoadRewardedVideo(placement, recorder);
        case AdvertKind::FullScreenVideo:
            return loader.LoadFullScreenVideo(placement, recorder);
    }
}

class AdvertLoaderTest : public AdsFixture {
protected:
    void Load(AdvertKind kind, const PlacementRequest& placement, int splashTimeout = 3500) {
        LoadKind(kind, placement, recorder, splashTimeout);
    }
};

// Each case has an engine of its own, so that each starts a fresh SDK.
TEST(AdvertLoaderKindsTest, EachKindLoadsOrFailsWithItsCodeInALaterFrameTick) {
    // Indexed by the numeric value of the kind, so the rows must stay in the order of the
    // enumerators. A splash is rendered as part of its load, and the two video kinds also report
    // their caching.
    const Journal loaded[] = {{"loaded", "rendered"},
                              {"loaded"},
                              {"loaded", "mediaCached", "cached"},
                              {"loaded", "mediaCached", "cached"}};
    const struct {
        const char* name;
        bool start;
        bool fill;
        const char* slot;
        std::string failure;
    } cases[] = {
        {"filled", true, true, "123456789", ""},
        {"no fill", true, false, "123456789", "loadFailed 1003"},
        {"not started", false, true, "123456789", "loadFailed 1001"},
        {"no slot id", true, true, "", "loadFailed 1002"},
    };
    for (const auto& each : cases) {
        for (const AdvertKind kind : {AdvertKind::Splash, AdvertKind::Banner, AdvertKind::RewardedVideo,
                                      AdvertKind::FullScreenVideo}) {
            engine::Engine fresh;
            // Without a delay the answer is due in the very next tick, which is the single tick
            // given below.
            fresh.GetSettings().Set("ads.loadDelaySeconds", 0.0f);
            fresh.GetSettings().Set("ads.fill", each.fill);
            if (each.start) {
                sdk::ads::Initialise(adstest::ValidSetup());
                sdk::ads::Start(nullptr);
                // The start itself is answered in a tick, so the load must come after this one to
                // find the SDK started.
                fresh.Tick(1.0 / 90.0);
            }
            Journal journal;
            // The test keeps no pointer to this recorder, so the pending load has to hold it until
            // the tick.
            LoadKind(kind, Slot(each.slot), std::make_shared<Recorder>(journal));
            const std::string label = std::string(each.name) + " " + std::string(AdvertKindName(kind));
            EXPECT_TRUE(journal.empty()) << label << ": never inside the call";
            fresh.Tick(1.0 / 90.0);
            EXPECT_EQ(journal, each.failure.empty() ? loaded[static_cast<int>(kind)] : Journal{each.failure})
                << label;
            // The host records a load even when it fails for want of a start or a slot id, hence
            // one entry in each case.
            ASSERT_EQ(sdk::ads::AdsHost::Acquire().Loads().size(), 1u) << label;
            EXPECT_EQ(sdk::ads::AdsHost::Acquire().Loads()[0].placement.slotId, each.slot) << label;
        }
    }
}

TEST_F(AdvertLoaderTest, ALoadAnswersAfterTheLoadDelayOfRealTime) {
    StartSdk();
    Set("ads.loadDelaySeconds", 0.5f);
    engine.GetClock().SetTimeScale(0.0f);
    Load(AdvertKind::RewardedVideo, Slot());
    TickSeconds(0.45f);
    EXPECT_TRUE(journal.empty());
    TickSeconds(0.1f);
    // Just the first notice is compared, since a rewarded video reports its caching after it.
    EXPECT_EQ(journal.front(), "loaded");
}

TEST_F(AdvertLoaderTest, ASplashSlowerThanItsTimeOutFailsAtTheTimeOut) {
    StartSdk();
    Set("ads.loadDelaySeconds", 2.0f);
    // The time-out of 1000 ms falls before the 2 s load delay. Silence at 0.95 s and a failure by
    // 1.05 s show that the time-out decides; the last wait passes 2 s, where the load would have
    // answered.
    Load(AdvertKind::Splash, Slot(), 1000);
    TickSeconds(0.95f);
    EXPECT_TRUE(journal.empty());
    TickSeconds(0.1f);
    EXPECT_EQ(journal, Journal{"loadFailed 1004"});
    TickSeconds(1.5f);
    EXPECT_EQ(journal.size(), 1u) << "nothing more once it has failed";
}

TEST_F(AdvertLoaderTest, UnderTheErrorOutcomeASplashLoadsButFailsToRender) {
    StartSdk();
    Set("ads.outcome", "error");
    Load(AdvertKind::Splash, Slot());
    Tick();
    EXPECT_EQ(journal, (Journal{"loaded", "renderFailed"}));
    // No splash is handed over when rendering fails, so the recorder's pointer stays null.
    EXPECT_EQ(recorder->splash, nullptr);
}

}  // namespace
