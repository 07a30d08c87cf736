/*
 * Tests how the ad manager drives the advert SDK and what the game gets back from it. The fixture
 * copies the config tables and sets the timings of the simulated SDK; a case then adjusts the
 * settings, launches the first scene and lets time pass in frame ticks, which is where loads and
 * notices are answered. Results are read from several sides: the SDK's load records, the advert
 * objects in the scene, the manager's described state, the captured log and the callback counters.
 * Settings meant for the start-up preloads have to be set before the launch.
 */
#include "src/services/ADManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsHost.h"
#include "src/config/ConfigData.h"
#include "src/core/Game.h"
#include "src/core/MessageManager.h"
#include "src/save/UserDataManager.h"
#include "src/services/MediationLocalConfig.h"
#include "src/ui/framework/PanelLogics.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::ADManager;
using lumatrek::CallBack;
using sdk::ads::AdvertKind;

// The game's first scene with its ad manager, the simulated SDK quick (0.1 s loads, one-second videos and
// splash) and filled unless a case says otherwise before Launch.
class ADManagerTest : public testsupport::GameFixture {
protected:
    ADManagerTest() {
        const std::filesystem::path tables =
            std::filesystem::path(LUMATREK_BUILD_DIR) / "data/StreamingAssets/Configs";
        // The copy creates the Configs folder itself but not the folders above it, so those have
        // to exist first.
        std::filesystem::create_directories(engine.App().StreamingAssetsPath());
        std::filesystem::copy(tables, engine.App().StreamingAssetsPath() / "Configs");
        Set("ads.loadDelaySeconds", 0.1f);
        Set("ads.videoSeconds", 1.0f);
        Set("ads.splashSeconds", 1.0f);
        Set("ads.closeEarlySeconds", 0.5f);
    }
    void Set(const std::string& key, nlohmann::json value) {
        engine.GetSettings().Set(key, std::move(value));
    }

    // Loads the first scene; the manager starts the SDK in the first frame tick.
    void Launch() {
        ASSERT_TRUE(engine.LoadScene("Scenes/Game"));
        Tick();
        ASSERT_NE(ADManager::Instance(), nullptr);
    }
    // Launched, the loading screen already over (so the splash stays away), every preload answered.
    void LaunchPastTheLoadingScreen() {
        // GameStart hands out a reference to the flag itself. Set before Launch, it is already
        // true when the splash has loaded. The 0.8 seconds that follow come to about 73 ticks,
        // several times the 0.1 second a load takes.
        lumatrek::LoadingLogic::GameStart() = true;
        Launch();
        TickSeconds(0.8f);
    }
    // Frame ticks until `seconds` of real time have passed.
    void TickSeconds(float seconds) { Tick(static_cast<int>(std::ceil(seconds * 90.0f)) + 1); }

    [[nodiscard]] ADManager& Manager() { return *ADManager::Instance(); }
    [[nodiscard]] nlohmann::json State() {
        nlohmann::json state;
        Manager().Describe(state);
        return state;
    }
    [[nodiscard]] size_t Loads(AdvertKind kind) { return sdk::ads::AdsHost::Find()->LoadCount(kind); }
    // Looks the advert up by its object in the scene, so null means that none is showing, whatever
    // the manager's own state says.
    [[nodiscard]] engine::SceneObject* OnScreen(const std::string& kind) {
        return engine.GetScene().Find("AdsSdk/Overlay/" + kind);
    }
    [[nodiscard]] float TimeScale() { return engine.GetClock().TimeScale(); }
    // The callback holds a reference to the caller's counter, so the counter has to live until the
    // last tick that may call it.
    [[nodiscard]] CallBack Counting(int& count) {
        return CallBack([&count] { ++count; });
    }
};

TEST_F(ADManagerTest, StartUpSetsTheSDKUpWithTheGamesAccountAndPreloadsEveryKind) {
    lumatrek::LoadingLogic::GameStart() = true;
    Launch();
    const sdk::ads::AdsHost* host = sdk::ads::AdsHost::Find();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->Setup());
    const sdk::ads::SetupOptions& setup = *host->Setup();
    EXPECT_EQ(setup.appId, "6433012");
    EXPECT_EQ(setup.appName, "鼓点流星");
    EXPECT_TRUE(setup.useMediation);
    EXPECT_EQ(
        setup.directDownloadNetworkTypes,
        (std::vector<sdk::ads::NetworkType>{sdk::ads::NetworkType::Wifi, sdk::ads::NetworkType::Mobile3G,
                                            sdk::ads::NetworkType::Mobile4G}));
    EXPECT_EQ(setup.mediation.localConfiguration, lumatrek::MediationLocalConfig::CONFIG_JSON_STR());
    EXPECT_EQ(setup.mediation.audience.custom.at("customKey"), "customValue");
    EXPECT_DOUBLE_EQ(setup.privacy.latitude, 39.4);
    EXPECT_TRUE(setup.privacy.mediation.mayUseOaid);

    // The setup options are there after the first tick, but starting the SDK and loading take
    // time, so more ticks are needed before these checks.
    TickSeconds(0.6f);
    EXPECT_TRUE(host->IsStarted());
    const std::vector<sdk::ads::AdsHost::LoadRecord>& loads = host->Loads();
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_EQ(loads[0].kind, AdvertKind::Splash);
    EXPECT_EQ(loads[0].placement.slotId, "261973069");
    EXPECT_FLOAT_EQ(loads[0].placement.expressViewSize.width, 1080.0f);
    EXPECT_EQ(loads[1].kind, AdvertKind::Banner);
    EXPECT_FLOAT_EQ(loads[1].placement.expressViewSize.height, 216.0f);
    EXPECT_EQ(loads[2].kind, AdvertKind::RewardedVideo);
    EXPECT_EQ(loads[2].placement.rewardAmount, 777);
    EXPECT_EQ(loads[3].kind, AdvertKind::FullScreenVideo);
    EXPECT_EQ(State()["rewardAd"], true);
    EXPECT_EQ(State()["fullScreenVideoAd"], true);
    EXPECT_EQ(State()["mExpressBannerAd"], true);
    EXPECT_EQ(OnScreen("Banner"), nullptr) << "the preloaded banner waits for a show request";
    for (const std::string& line : capture.lines) {
        EXPECT_EQ(line.find("6433012"), std::string::npos) << "no identifier in the log: " << line;
        EXPECT_EQ(line.find("D02nJ"), std::string::npos) << "no local configuration in the log: " << line;
    }
}

TEST_F(ADManagerTest, TheSplashStopsGameTimeWhileItShowsAndTheGameGoesOnWhenItCloses) {
    Launch();
    TickSeconds(0.2f);
    ASSERT_NE(OnScreen("Splash"), nullptr);
    // The time scale is 0 now, yet the splash still closes after its one second, so its length has
    // to be counted in real time and not in game time.
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(State()["splashAd"], true);
    TickSeconds(1.0f);
    EXPECT_EQ(OnScreen("Splash"), nullptr);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(State()["splashAd"], false);
}

TEST_F(ADManagerTest, ASplashThatRendersAfterTheLoadingScreenIsOverIsNeverShown) {
    Launch();
    // The flag turns true after the launch but before the splash has loaded, so the manager has to
    // look at it when the splash is ready and not only when it asks for one.
    lumatrek::LoadingLogic::GameStart() = true;
    TickSeconds(1.5f);
    EXPECT_EQ(OnScreen("Splash"), nullptr);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(State()["splashAd"], true) << "kept, unshown";
}

TEST_F(ADManagerTest, ASDKThatFailsToStartStillAsksForTheSplashAndThePreloads) {
    Set("ads.sdkStart", false);
    Launch();
    TickSeconds(0.8f);
    EXPECT_EQ(
        capture.errors,
        std::vector<std::string>{
            "the ad SDK initialisation has ended: success false, the ad SDK refused to start (simulated)"});
    for (const AdvertKind kind :
         {AdvertKind::Splash, AdvertKind::Banner, AdvertKind::RewardedVideo, AdvertKind::FullScreenVideo}) {
        EXPECT_EQ(Loads(kind), 1u) << AdvertKindName(kind);
    }
    const nlohmann::json state = State();
    for (const char* held : {"splashAd", "mExpressBannerAd", "rewardAd", "fullScreenVideoAd"})
        EXPECT_EQ(state[held], false) << held;
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(ADManagerTest, InDebugModeTheCallbacksRunAtOnceAndTheBannerStaysAway) {
    LaunchPastTheLoadingScreen();
    // The adverts are already loaded at this point, so it is the debug flag and not a missing
    // advert that keeps them off the screen.
    Manager().IsDebug = true;
    int rewards = 0;
    int done = 0;
    Manager().ShowRewardVideo(Counting(rewards));
    Manager().ShowInterstitial(Counting(done));
    Manager().ShowBanner(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(done, 1);
    // One and a half seconds is longer than a video, so a second call at the end of one would show
    // up in the counters.
    TickSeconds(1.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(done, 1);
    for (const char* kind : {"RewardedVideo", "FullScreenVideo", "Banner"})
        EXPECT_EQ(OnScreen(kind), nullptr) << kind;
    EXPECT_EQ(State()["bannerShowing"], false);
}

// Whether the start-up preload found a banner.
class ADManagerBannerTest : public ADManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ADManagerBannerTest, TwoShowRequestsShowTheBannerOnceAtTheBottom) {
    const bool preloaded = GetParam();
    Set("ads.fill", preloaded);
    LaunchPastTheLoadingScreen();
    // Only the preload is meant to come back empty; the load that the first show request starts
    // has to succeed.
    Set("ads.fill", true);
    const size_t before = Loads(AdvertKind::Banner);
    Manager().ShowBanner(true);
    Manager().ShowBanner(true);
    TickSeconds(0.3f);
    // A held banner is shown without a load. When none is held, the first request starts a load
    // and the second adds no other, so the count rises by 1 and not by 2.
    EXPECT_EQ(Loads(AdvertKind::Banner), before + (preloaded ? 0u : 1u));
    engine::SceneObject* strip = OnScreen("Banner");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetTransform().Parent()->ChildCount(), 1u) << "one strip";
    const std::optional<engine::Rect> rect =
        engine::ScreenRect(*strip->Get<engine::RectTransform>(), engine.App().Screen());
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->min.y, 1720.0f, 0.5f) << "200 pixels above the bottom";
}

INSTANTIATE_TEST_SUITE_P(Preload, ADManagerBannerTest, ::testing::Bool());

TEST_F(ADManagerTest, HidingDisposesOfTheBannerAndTheNextShowLoadsAFreshOneShownWhenItArrives) {
    LaunchPastTheLoadingScreen();
    Manager().ShowBanner(true);
    Tick();
    ASSERT_NE(OnScreen("Banner"), nullptr);
    const size_t before = Loads(AdvertKind::Banner);

    Manager().ShowBanner(false);
    EXPECT_EQ(OnScreen("Banner"), nullptr);
    EXPECT_EQ(State()["mExpressBannerAd"], false);
    Manager().ShowBanner(true);
    // The load starts inside the call, and the single tick below is far shorter than the 0.1
    // seconds it takes, so the banner cannot be there yet.
    EXPECT_EQ(Loads(AdvertKind::Banner), before + 1);
    Tick();
    EXPECT_EQ(OnScreen("Banner"), nullptr) << "not before it has loaded";
    TickSeconds(0.1f);
    EXPECT_NE(OnScreen("Banner"), nullptr);
}

TEST_F(ADManagerTest, ABannerThatArrivesAfterAHideStaysHiddenUntilTheNextShow) {
    Set("ads.fill", false);
    LaunchPastTheLoadingScreen();
    Set("ads.fill", true);
    Manager().ShowBanner(true);
    // The hide comes while the load is still running. The banner that arrives is kept but not
    // shown, because the last request was a hide.
    Manager().ShowBanner(false);
    TickSeconds(0.3f);
    EXPECT_EQ(OnScreen("Banner"), nullptr);
    EXPECT_EQ(State()["mExpressBannerAd"], true);

    const size_t before = Loads(AdvertKind::Banner);
    Manager().ShowBanner(true);
    EXPECT_EQ(Loads(AdvertKind::Banner), before) << "the held banner is shown";
    Tick();
    EXPECT_NE(OnScreen("Banner"), nullptr);
}

TEST_F(ADManagerTest, AShowHideShowWithBothLoadsInFlightLeavesOneStripThatTheNextHideRemoves) {
    Set("ads.fill", false);
    LaunchPastTheLoadingScreen();
    Set("ads.fill", true);
    Manager().ShowBanner(true);
    Manager().ShowBanner(false);
    // Nothing ticks between the three calls, so no load has been answered yet when this one runs.
    Manager().ShowBanner(true);
    TickSeconds(0.3f);
    ASSERT_NE(OnScreen("Banner"), nullptr);
    // A surplus strip would be counted here beside the first, and a strip the manager no longer
    // holds would survive the hide below.
    EXPECT_EQ(OnScreen("Banner")->GetTransform().Parent()->ChildCount(), 1u);
    Manager().ShowBanner(false);
    EXPECT_EQ(OnScreen("Banner"), nullptr);
}

// The simulated outcome of the video.
class ADManagerOutcomeTest : public ADManagerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ADManagerOutcomeTest, OnlyAWatchedRewardedVideoRewardsAndTheNextOneLoadsAtItsClose) {
    Set("ads.outcome", GetParam());
    LaunchPastTheLoadingScreen();
    const int expected = GetParam() == "reward" ? 1 : 0;
    int rewards = 0;
    const size_t before = Loads(AdvertKind::RewardedVideo);
    Manager().ShowRewardVideo(Counting(rewards));
    EXPECT_NE(OnScreen("RewardedVideo"), nullptr);
    // This is just past the one-second video and well past the early close at 0.5 seconds, so the
    // advert is over for each of the three outcomes.
    TickSeconds(1.1f);
    EXPECT_EQ(rewards, expected);
    EXPECT_EQ(OnScreen("RewardedVideo"), nullptr);
    EXPECT_EQ(Loads(AdvertKind::RewardedVideo), before + 1) << "the next one loads at once";
    TickSeconds(0.2f);
    EXPECT_EQ(State()["rewardAd"], true);
    EXPECT_EQ(rewards, expected);
}

TEST_P(ADManagerOutcomeTest, AFullScreenVideoThatReportsBothItsEndAndItsCloseCallsBackOnce) {
    Set("ads.outcome", GetParam());
    LaunchPastTheLoadingScreen();
    // The start-up lines are dropped so that the log can be compared as a whole with the notices
    // of this one video.
    capture.Clear();
    int done = 0;
    Manager().ShowInterstitial(Counting(done));
    EXPECT_EQ(done, 0) << "not before the video is over";
    TickSeconds(1.1f);
    EXPECT_EQ(done, 1);
    // A watched video reports its end and then its close, a skipped one its skip and then its
    // close, and a failed one no end at all before its close. The counter must be 1 in each case,
    // so neither a second notice nor a missing one may change it.
    std::vector<std::string> lines{"ad show"};
    if (GetParam() == "reward") lines.emplace_back("video complete");
    if (GetParam() == "closeEarly") lines.emplace_back("skipped");
    lines.emplace_back("the ad close");
    EXPECT_EQ(capture.lines, lines);
    TickSeconds(0.2f);
    EXPECT_EQ(State()["fullScreenVideoAd"], true) << "the next one is loaded";
    EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ADManagerOutcomeTest, ::testing::Values("reward", "closeEarly", "error"));

TEST_F(ADManagerTest, ARewardedVideoNotReadyShowsTheTipStartsALoadAndDropsTheCallback) {
    Set("ads.fill", false);
    LaunchPastTheLoadingScreen();
    std::vector<std::string> tips;
    lumatrek::MessageManager::AddListener<std::string>(
        "OnHandleTipMessage", [&tips](const std::string& text) { tips.push_back(text); });
    Set("ads.fill", true);
    int rewards = 0;
    const size_t before = Loads(AdvertKind::RewardedVideo);
    // No video is held, so the request turns into a tip and a load. The callback is not kept for
    // the video that arrives, so a reward takes a new request.
    Manager().ShowRewardVideo(Counting(rewards));
    EXPECT_EQ(tips, std::vector<std::string>{"广告还在准备中!"});
    EXPECT_NE(engine.GetScene().Find("Game/UIRoot/ThirdLayer/TipPanel"), nullptr);
    EXPECT_EQ(Loads(AdvertKind::RewardedVideo), before + 1);
    TickSeconds(0.3f);
    ASSERT_EQ(State()["rewardAd"], true);
    EXPECT_EQ(OnScreen("RewardedVideo"), nullptr) << "the loaded video waits for the next request";
    EXPECT_EQ(rewards, 0);
}

TEST_F(ADManagerTest, TheAdvertsSpeakTheLanguageOfTheSave) {
    lumatrek::UserDataManager::Instance().UpdateLanguageIndex(lumatrek::ConfigData::EnglishIndex);
    LaunchPastTheLoadingScreen();
    ASSERT_EQ(State()["rewardAd"], true);
    Manager().ShowRewardVideo(CallBack());
    Tick();
    const auto textOf = [this](const std::string& path) {
        const engine::SceneObject* object = OnScreen("RewardedVideo/" + path);
        return object != nullptr ? object->Get<engine::Text>()->Value() : std::string("(missing)");
    };
    EXPECT_EQ(textOf("Title"), "Rewarded video");
    EXPECT_EQ(textOf("Body/Text"), "Watch to the end to get: Bonus x777");
    EXPECT_EQ(textOf("CloseBtn/Text"), "Close");
    EXPECT_EQ(textOf("Countdown"), "1 s");
}

TEST_F(ADManagerTest, AFullScreenVideoNotReadyCallsBackAtOnceAndThenLoads) {
    Set("ads.fill", false);
    LaunchPastTheLoadingScreen();
    Set("ads.fill", true);
    int done = 0;
    const size_t before = Loads(AdvertKind::FullScreenVideo);
    Manager().ShowInterstitial(Counting(done));
    // The callback runs inside the call although no video was shown, the opposite of the rewarded
    // video, whose callback is dropped.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Loads(AdvertKind::FullScreenVideo), before + 1);
    TickSeconds(0.3f);
    EXPECT_EQ(State()["fullScreenVideoAd"], true);
    EXPECT_EQ(done, 1);
}

TEST_F(ADManagerTest, NoNoticeRunsInsideTheCallThatCausedIt) {
    LaunchPastTheLoadingScreen();
    capture.Clear();
    int done = 0;
    Manager().ShowInterstitial(Counting(done));
    // With a video held, the code after the call runs before the first notice; it is the debug and
    // not-ready paths that call back inside the call.
    EXPECT_TRUE(capture.lines.empty()) << "\"ad show\" comes in a frame tick";
    Tick();
    EXPECT_EQ(capture.lines, std::vector<std::string>{"ad show"});

    // The rewarded video was loaded while the length was still one second; a reward on the very
    // next tick shows that the length is read after the load.
    Set("ads.videoSeconds", 0.0f);
    int rewards = 0;
    Manager().ShowRewardVideo(Counting(rewards));
    EXPECT_EQ(rewards, 0) << "even a video with nothing to watch rewards in a frame tick";
    Tick();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
