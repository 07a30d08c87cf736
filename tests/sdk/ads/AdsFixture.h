// An engine with the advertising stand-in quick to answer (no load delay, one-second videos), a listener
// that writes every notice it hears into one journal, and helpers to set the SDK up and run frame ticks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/CanvasLayout.h"
#include "sdk/ads/AdsPlatform.h"
#include "sdk/ads/BannerAdvert.h"
#include "sdk/ads/FullScreenAdvert.h"
#include "sdk/ads/RewardedVideoAdvert.h"
#include "sdk/ads/SplashAdvert.h"
#include "support/LogCapture.h"

namespace adstest {

using Journal = std::vector<std::string>;

// One listener for every kind: notices of the same name share one entry point.
class Recorder final : public sdk::ads::SplashLoadNotices,
                       public sdk::ads::SplashNotices,
                       public sdk::ads::BannerLoadNotices,
                       public sdk::ads::BannerNotices,
                       public sdk::ads::RewardedLoadNotices,
                       public sdk::ads::RewardedNotices,
                       public sdk::ads::FullScreenLoadNotices,
                       public sdk::ads::FullScreenNotices {
public:
    // Keeps a reference, so the journal has to outlive the recorder.
    explicit Recorder(Journal& journal) : journal(journal) {}

    // Only the code goes into the journal, which keeps expected entries free of message wording.
    void HandleLoadFailed(int code, const std::string& /*message*/) override {
        journal.push_back("loadFailed " + std::to_string(code));
    }
    void HandleLoaded() override { journal.emplace_back("loaded"); }
    void HandleRenderFailed() override { journal.emplace_back("renderFailed"); }
    // A splash advert is handed over when it is rendered, while the other kinds arrive with their
    // loaded notice. The pointer is kept so that tests can show the advert and DisposeAll can
    // reach it.
    void HandleRendered(const std::shared_ptr<sdk::ads::SplashAdvert>& advert) override {
        splash = advert;
        journal.emplace_back("rendered");
    }
    // The overloads differ by advert type, so each kind fills its own pointer while the journal
    // entry stays the same. A further load replaces the pointer, which therefore names the latest
    // advert of its kind.
    void HandleLoaded(const std::shared_ptr<sdk::ads::BannerAdvert>& advert) override {
        banner = advert;
        journal.emplace_back("loaded");
    }
    void HandleLoaded(const std::shared_ptr<sdk::ads::RewardedVideoAdvert>& advert) override {
        rewarded = advert;
        journal.emplace_back("loaded");
    }
    void HandleLoaded(const std::shared_ptr<sdk::ads::FullScreenAdvert>& advert) override {
        fullScreen = advert;
        journal.emplace_back("loaded");
    }
    void HandleMediaCached() override { journal.emplace_back("mediaCached"); }
    void HandleCached(const std::shared_ptr<sdk::ads::RewardedVideoAdvert>& advert) override {
        // Compares identity, not content: the cached advert must be the very object delivered as
        // loaded. Any other one, or a cached notice that comes before the loaded one, is written
        // as "cached another".
        journal.emplace_back(advert == rewarded ? "cached" : "cached another");
    }
    void HandleCached(const std::shared_ptr<sdk::ads::FullScreenAdvert>& advert) override {
        journal.emplace_back(advert == fullScreen ? "cached" : "cached another");
    }
    void HandleAboutToShow() override { journal.emplace_back("aboutToShow"); }
    void HandleShown() override { journal.emplace_back("shown"); }
    void HandleClicked() override { journal.emplace_back("clicked"); }
    void HandleClosed() override { journal.emplace_back("closed"); }
    // Uses the same words as the separate rendered and render-failed notices, so expectations read
    // alike for every kind.
    void HandleRenderResult(bool success) override {
        journal.push_back(success ? "rendered" : "renderFailed");
    }
    void HandleRemoved() override { journal.emplace_back("removed"); }
    void HandleBarClicked() override { journal.emplace_back("barClicked"); }
    void HandleSkipped() override { journal.emplace_back("skipped"); }
    void HandleCompleted() override { journal.emplace_back("completed"); }
    void HandleVideoError() override { journal.emplace_back("videoError"); }
    // A valid reward of 5 gems is written as "reward gems 5", an invalid one as "invalid reward
    // gems 5". Name and amount come from the extra data, where both keys have to be present; the
    // numeric type is ignored.
    void HandleRewardArrived(bool valid, int /*rewardType*/, const sdk::ads::RewardExtra& extra) override {
        journal.push_back(std::string(valid ? "reward " : "invalid reward ") + extra.at("rewardName") + " " +
                          extra.at("rewardAmount"));
    }

    // The adverts hold this listener and it holds them: disposing of them ends the cycle.
    void DisposeAll() {
        // The casts to the common base let one loop handle all four kinds. Pointers of kinds that
        // were never delivered are null and are skipped.
        for (sdk::ads::Advert* advert :
             {static_cast<sdk::ads::Advert*>(splash.get()), static_cast<sdk::ads::Advert*>(banner.get()),
              static_cast<sdk::ads::Advert*>(rewarded.get()),
              static_cast<sdk::ads::Advert*>(fullScreen.get())}) {
            if (advert != nullptr) advert->Dispose();
        }
    }

    // Each stays null until its notice arrives, so a test has to run the ticks for loading before
    // using one.
    std::shared_ptr<sdk::ads::SplashAdvert> splash;
    std::shared_ptr<sdk::ads::BannerAdvert> banner;
    std::shared_ptr<sdk::ads::RewardedVideoAdvert> rewarded;
    std::shared_ptr<sdk::ads::FullScreenAdvert> fullScreen;

private:
    Journal& journal;
};

// A complete set of options that a test can alter in one field to try out a bad setup. Inline,
// because the header may be included by several test sources.
inline sdk::ads::SetupOptions ValidSetup() {
    sdk::ads::SetupOptions options;
    options.appId = "1234567";
    options.appName = "test";
    options.mediation.localConfiguration = R"({"cipherVersion": 2, "message": "AAEC/+8="})";
    return options;
}

// The reward fields are filled in whatever kind of advert is asked for, so one helper serves them
// all. Pass another id to tell two placements apart.
inline sdk::ads::PlacementRequest Slot(const std::string& id = "123456789") {
    sdk::ads::PlacementRequest placement;
    placement.slotId = id;
    placement.rewardName = "gems";
    placement.rewardAmount = 5;
    return placement;
}

// Owns the engine, the journal and the recorder for one test and shortens the SDK's waiting times
// through settings. A test usually calls StartSdk, requests adverts with Slot, runs ticks and
// compares the journal.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        engine.App().SetScreen({1080, 1920});
        // The times are set before any test body starts the SDK. Early closing at 0.5 seconds
        // falls halfway through the one-second video, leaving room to test both sides of it.
        Set("ads.loadDelaySeconds", 0.0f);
        Set("ads.videoSeconds", 1.0f);
        Set("ads.splashSeconds", 1.0f);
        Set("ads.closeEarlySeconds", 0.5f);
    }
    // The body runs before any member is destroyed, so the engine and the journal still exist
    // while the adverts are disposed of.
    ~AdsFixture() override { recorder->DisposeAll(); }

    void Set(const std::string& key, nlohmann::json value) {
        engine.GetSettings().Set(key, std::move(value));
    }
    // One frame is 1/90 of a second, and TickSeconds counts on the same rate: 0.5 seconds gives 45
    // frames plus one spare, 46 ticks. Change both together.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 90.0);
    }
    // Enough frame ticks for `seconds` of real time to have passed.
    void TickSeconds(float seconds) { Tick(static_cast<int>(std::ceil(seconds * 90.0f)) + 1); }

    // Set up and started, the start's answer already delivered.
    void StartSdk() {
        // Initialise has to come before Start. No callback is passed, and the tick afterwards lets
        // the start's answer through.
        sdk::ads::Initialise(ValidSetup());
        sdk::ads::Start(nullptr);
        Tick();
    }
    [[nodiscard]] sdk::ads::AdsHost& Host() { return sdk::ads::AdsHost::Acquire(); }
    // Looks the object up by its path under the SDK's overlay, where kind is the last step. The
    // result can be null, which is how a test sees that nothing of that kind is showing.
    [[nodiscard]] engine::SceneObject* OnScreen(const std::string& kind) {
        return engine.GetScene().Find("AdsSdk/Overlay/" + kind);
    }
    // The centre of the object at `path`, in screen pixels.
    [[nodiscard]] glm::vec2 CentreOf(const std::string& path) {
        const engine::SceneObject* object = engine.GetScene().Find(path);
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
        // The null check after it then ends the lookup with a point off the screen. An object that
        // is found needs a RectTransform.
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr) return glm::vec2(-1.0f);
        const std::optional<engine::Rect> rect =
            engine::ScreenRect(*object->Get<engine::RectTransform>(), engine.App().Screen());
        return rect ? rect->Center() : glm::vec2(-1.0f);
    }
    // A press and release at the centre of the object at `path`, through the real hit test.
    void Click(const std::string& path) {
        // No tick follows, so a test that waits for something later in the frame has to run one
        // itself.
        engine.Pointer().Press(CentreOf(path));
        engine.Pointer().Release();
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlasts the log
    // capture attached to it.
    engine::Engine engine;
    testsupport::LogCapture capture{engine.GetLog()};
    // Declared before the recorder, which holds a reference to it.
    Journal journal;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(journal);
};

}  // namespace adstest
