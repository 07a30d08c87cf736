/*
 * Loads, holds and shows four kinds of advert: splash, banner, rewarded video and full-screen
 * video. OnCreated reads the slot ids, OnStarted starts the SDK, and its answer sets off the
 * splash and then the staggered loads of the rest. Each load hands the SDK a listener that puts
 * the arriving advert into the manager's member for that kind, where the Show methods look for it.
 * A video is used once: when it is closed or done it is disposed of and the next one requested, so
 * that one is ready for the next call.
 */
#include "src/services/ADManager.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "sdk/ads/AdsPlatform.h"
#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/core/Common.h"
#include "src/core/ShowTip.h"
#include "src/services/MediationLocalConfig.h"
#include "src/services/SdkTexts.h"

namespace lumatrek {

namespace {

// These ids serve when the settings have no matching "ads." entry.
constexpr std::string_view defaultAppId = "6433012";
constexpr std::string_view defaultSplashId = "261973069";
constexpr std::string_view defaultBannerId = "523938499";
constexpr std::string_view defaultVideoId = "798935572";
constexpr std::string_view defaultInterstitialId = "151847156";

constexpr int splashTimeoutMilliseconds = 3500;
// Used in two units: as seconds in the load request, and times 1000, so 30000 milliseconds, on the
// loaded banner.
constexpr int bannerSlideSeconds = 30;
// The banner's top edge, in pixels above the bottom of the screen.
constexpr float bannerBottomOffset = 200.0f;

engine::Engine& Current() {
    return engine::Engine::Current();
}

// Pixels per density-independent unit. This platform has no display metrics of its own, so the setting
// (1 when absent) stands in for them.
float DisplayDensity() {
    const float density = Current().GetSettings().GetFloat("ads.displayDensity", 1.0f);
    // The callers divide by the density, so zero and negative values must not get through; a NaN
    // fails this comparison as well.
    if (density > 0.0f) return density;
    Current().GetLog().Error("the display density is not positive, 1 is used instead of ads.displayDensity");
    return 1.0f;
}

// Acts on the engine's clock: the splash sets 0 while it is on screen and 1 when it closes.
void SetTimeScale(float scale) {
    Current().GetClock().SetTimeScale(scale);
}

// Takes the manager's own pointer by reference and leaves it null, so a second call does nothing.
// The explicit Dispose matters because the pointer is shared: dropping this reference alone need
// not end the advert.
template <class Advert>
void DisposeHeld(std::shared_ptr<Advert>& advert) {
    if (!advert) return;
    advert->Dispose();
    advert.reset();
}

}  // namespace

// Each listener holds a handle to the manager, so a notice that arrives after the manager is gone is dropped.

class ADManager::SplashAdInteractionListener final : public sdk::ads::SplashNotices {
public:
    explicit SplashAdInteractionListener(ADManager& manager) : manager(&manager) {}
    void HandleAboutToShow() override {}
    void HandleShown() override { SetTimeScale(0.0f); }
    void HandleClicked() override {}
    // The time scale is restored before the manager is looked up, so the game runs on even when
    // the manager is gone. It returns to 1, not to whatever scale was set before the splash.
    void HandleClosed() override {
        SetTimeScale(1.0f);
        if (ADManager* alive = manager.Get()) DisposeHeld(alive->splashAd);
    }

private:
    engine::Handle<ADManager> manager;
};

// Follows a splash from request to display. The advert itself arrives with HandleRendered, so
// HandleLoaded has nothing to keep and only logs.
class ADManager::SplashAdListener final : public sdk::ads::SplashLoadNotices {
public:
    explicit SplashAdListener(ADManager& manager) : manager(&manager) {}
    void HandleLoadFailed(int /*code*/, const std::string& /*message*/) override {
        if (ADManager* alive = manager.Get()) DisposeHeld(alive->splashAd);
    }
    void HandleLoaded() override { Current().GetLog().Info("the splash advert has loaded"); }
    void HandleRenderFailed() override {}
    void HandleRendered(const std::shared_ptr<sdk::ads::SplashAdvert>& advert) override {
        ADManager* alive = manager.Get();
        if (alive == nullptr) return;
        // Held and given its notices before Show, so that the shown notice finds a listener to
        // stop the clock. A splash that comes too late stays held until the next splash load
        // disposes of it.
        alive->splashAd = advert;
        advert->SetNotices(std::make_shared<SplashAdInteractionListener>(*alive));
        // Once the loading screen is over the player is in the game: a late splash is not shown.
        if (!Common::GameStart()) advert->Show();
    }

private:
    engine::Handle<ADManager> manager;
};

// Holds no handle because none of its notices touches the manager; the strip is put up and taken
// down by the manager alone.
class ADManager::ExpressBannerInteractionListener final : public sdk::ads::BannerNotices {
public:
    void HandleRenderResult(bool /*success*/) override {}
    void HandleShown() override {}
    void HandleClicked() override {}
    void HandleClosed() override {}
    void HandleRemoved() override {}
};

class ADManager::ExpressBannerAdListener final : public sdk::ads::BannerLoadNotices {
public:
    explicit ExpressBannerAdListener(ADManager& manager) : manager(&manager) {}
    void HandleLoadFailed(int /*code*/, const std::string& /*message*/) override {}
    void HandleLoaded(const std::shared_ptr<sdk::ads::BannerAdvert>& advert) override {
        ADManager* alive = manager.Get();
        if (alive == nullptr) return;
        // Two loads in flight (show, hide, show) must not leave the first strip on screen, out of reach.
        if (alive->mExpressBannerAd != advert) DisposeHeld(alive->mExpressBannerAd);
        alive->mExpressBannerAd = advert;
        advert->SetSlideInterval(bannerSlideSeconds * 1000);
        advert->SetNotices(std::make_shared<ExpressBannerInteractionListener>());
        // `bannerShowState` tells whether the latest load was meant for display, `bannerShowing`
        // whether the game still wants the banner. If ShowBanner(false) comes while a load is
        // under way, the strip is kept but not shown, and the next ShowBanner(true) can use it at
        // once.
        if (alive->bannerShowState && alive->bannerShowing) alive->ShowHeldBanner();
    }

private:
    engine::Handle<ADManager> manager;
};

// Pays out through HandleRewardArrived alone; a video that is merely completed, skipped or closed
// does not run the callback.
class ADManager::RewardAdInteractionListener final : public sdk::ads::RewardedNotices {
public:
    explicit RewardAdInteractionListener(ADManager& manager) : manager(&manager) {}
    void HandleShown() override {}
    void HandleBarClicked() override {}
    void HandleSkipped() override {}
    void HandleCompleted() override {}
    void HandleVideoError() override {}
    void HandleRewardArrived(bool /*valid*/, int /*rewardType*/,
                             const sdk::ads::RewardExtra& /*extra*/) override {
        ADManager* alive = manager.Get();
        if (alive == nullptr) return;
        // Taken before it runs, so a callback that asks for another video keeps its new callback.
        const CallBack callBack = std::exchange(alive->videoCallBack, CallBack());
        if (callBack) callBack();
    }
    // Leaves `videoCallBack` in place, so a reward reported after the close still finds it.
    void HandleClosed() override {
        ADManager* alive = manager.Get();
        if (alive == nullptr) return;
        DisposeHeld(alive->rewardAd);
        alive->LoadReward();
    }

private:
    engine::Handle<ADManager> manager;
};

class ADManager::RewardVideoAdListener final : public sdk::ads::RewardedLoadNotices {
public:
    explicit RewardVideoAdListener(ADManager& manager) : manager(&manager) {}
    void HandleLoadFailed(int /*code*/, const std::string& /*message*/) override {}
    void HandleLoaded(const std::shared_ptr<sdk::ads::RewardedVideoAdvert>& advert) override {
        ADManager* alive = manager.Get();
        if (alive == nullptr) return;
        // Only held here: the rewarded video waits until ShowRewardVideo is called.
        alive->rewardAd = advert;
        advert->SetNotices(std::make_shared<RewardAdInteractionListener>(*alive));
    }
    void HandleMediaCached() override {}
    void HandleCached(const std::shared_ptr<sdk::ads::RewardedVideoAdvert>& /*advert*/) override {}

private:
    engine::Handle<ADManager> manager;
};

// Close, completion, error and skip all lead to Done, so the game that waits on the interstitial
// goes on however the video ends.
class ADManager::FullScreenAdInteractionListener final : public sdk::ads::FullScreenNotices {
public:
    explicit FullScreenAdInteractionListener(ADManager& manager) : manager(&manager) {}
    void HandleShown() override { Current().GetLog().Info("ad show"); }
    void HandleBarClicked() override {}
    void HandleClosed() override {
        Current().GetLog().Error("the ad close");
        Done();
    }
    void HandleCompleted() override {
        Current().GetLog().Info("video complete");
        Done();
    }
    void HandleVideoError() override { Done(); }
    void HandleSkipped() override {
        Current().GetLog().Info("skipped");
        Done();
    }

private:
    // Several of these notices can come for one video, so OnHandleDone has to cope with repeated
    // calls.
    void Done() const {
        if (ADManager* alive = manager.Get()) alive->OnHandleDone();
    }

    engine::Handle<ADManager> manager;
};

class ADManager::FullScreenVideoAdListener final : public sdk::ads::FullScreenLoadNotices {
public:
    explicit FullScreenVideoAdListener(ADManager& manager) : manager(&manager) {}
    void HandleLoadFailed(int /*code*/, const std::string& /*message*/) override {}
    void HandleLoaded(const std::shared_ptr<sdk::ads::FullScreenAdvert>& advert) override {
        ADManager* alive = manager.Get();
        if (alive == nullptr) return;
        // Kept for ShowInterstitial; arriving does not put it on screen.
        alive->fullScreenVideoAd = advert;
        advert->SetNotices(std::make_shared<FullScreenAdInteractionListener>(*alive));
    }
    void HandleMediaCached() override {}
    void HandleCached(const std::shared_ptr<sdk::ads::FullScreenAdvert>& /*advert*/) override {}

private:
    engine::Handle<ADManager> manager;
};

// A key that is missing leaves the member at its present value. `IsDebug` cuts ShowBanner,
// ShowRewardVideo and ShowInterstitial short, while the loads at start-up do not consult it.
void ADManager::Load(const nlohmann::json& properties) {
    IsDebug = properties.value("IsDebug", IsDebug);
    waitTime = properties.value("waitTime", waitTime);
}

// Adverts and callbacks are reduced to whether one is held, since the objects themselves have no
// JSON form here.
void ADManager::Describe(nlohmann::json& summary) const {
    summary["IsDebug"] = IsDebug;
    summary["bannerShowing"] = bannerShowing;
    summary["bannerShowState"] = bannerShowState;
    summary["splashAd"] = splashAd != nullptr;
    summary["mExpressBannerAd"] = mExpressBannerAd != nullptr;
    summary["rewardAd"] = rewardAd != nullptr;
    summary["fullScreenVideoAd"] = fullScreenVideoAd != nullptr;
    summary["videoCallBack"] = !videoCallBack.IsEmpty();
    summary["interCallBack"] = !interCallBack.IsEmpty();
}

// The ids have to be in place before InitSDK and the load methods read them.
void ADManager::OnCreated() {
    Held() = this;
    const engine::Settings& settings = Current().GetSettings();
    appId = settings.GetString("ads.appId", defaultAppId);
    splashId = settings.GetString("ads.splashId", defaultSplashId);
    bannerId = settings.GetString("ads.bannerId", defaultBannerId);
    videoId = settings.GetString("ads.videoId", defaultVideoId);
    interstitialId = settings.GetString("ads.interstitialId", defaultInterstitialId);
}

void ADManager::OnStarted() {
    InitSDK();
}

void ADManager::InitSDK() {
    using sdk::ads::NetworkType;
    sdk::ads::Initialise(
        {.appId = appId,
         .appName = "鼓点流星",
         .useMediation = true,
         .debug = false,
         .themeStatus = 0,
         .allowShowNotify = true,
         .supportMultiProcess = false,
         .directDownloadNetworkTypes = {NetworkType::Wifi, NetworkType::Mobile3G, NetworkType::Mobile4G},
         .mediation = GetMediationConfig(),
         .privacy = GetPrivacyConfiguration(),
         .ageGroup = 0,
         .paid = false,
         .titleBarTheme = 0,
         .texts = SdkOverlayTexts()});
    // The answer comes through a callback that may outlive the manager, so it captures a handle
    // and not a bare `this`.
    sdk::ads::Start([manager = engine::Handle<ADManager>(this)](bool success, const std::string& message) {
        if (ADManager* alive = manager.Get()) alive->SdkInitCallback(success, message);
    });
}

// The audience values are constants, the same for each player; nothing is read from the save
// record.
sdk::ads::MediationSetup ADManager::GetMediationConfig() const {
    return {.localConfiguration = MediationLocalConfig::CONFIG_JSON_STR(),
            .audience = {.age = 18,
                         .gender = "male",
                         .channel = "lumatrek-channel",
                         .subChannel = "lumatrek-sub-channel",
                         .userId = "lumatrek-user",
                         .userValueGroup = "lumatrek-value-group",
                         .custom = {{"customKey", "customValue"}}}};
}

// The coordinates are constants too, not a reading from the device, and use of the location is
// refused beside them.
sdk::ads::PrivacySetup ADManager::GetPrivacyConfiguration() const {
    return {.mayUsePhoneState = false,
            .mayUseLocation = false,
            .latitude = 39.4,
            .longitude = 115.7,
            .mediation = {.mayUseOaid = true,
                          .limitPersonalisedAds = false,
                          .programmaticRecommendation = false,
                          .forbidCaid = false}};
}

// Carries on in the same way after success and failure; only the log level differs.
void ADManager::SdkInitCallback(bool success, const std::string& message) {
    const std::string line = std::string("the ad SDK initialisation has ended: success ") +
                             (success ? "true" : "false") + ", " + message;
    if (success) {
        Current().GetLog().Info(line);
    } else {
        Current().GetLog().Error(line);
    }
    // Without a started SDK each load fails through its own notice; nothing here waits on the result.
    LoadAndShowSplashAd();
    // Started as a task because LoadAD waits between its loads, and this callback should return
    // without waiting.
    Current().Tasks().Start(LoadAD(), engine::Handle<engine::Object>(this));
}

// Asks for a splash of the full screen size. It is shown from SplashAdListener once rendered, not
// from here.
void ADManager::LoadAndShowSplashAd() {
    DisposeHeld(splashAd);
    const float density = DisplayDensity();
    const engine::ScreenSize& screen = Current().App().Screen();
    sdk::ads::PlacementRequest slot;
    slot.slotId = splashId;
    // The view size is in density-independent units, rounded to the nearest whole by adding 0.5
    // and cutting off: 1080 pixels at density 2.75 give 392.7, which becomes 393. The image size
    // below stays in pixels.
    slot.expressViewSize = {
        static_cast<float>(static_cast<int>(static_cast<float>(screen.width) / density + 0.5f)),
        static_cast<float>(static_cast<int>(static_cast<float>(screen.height) / density + 0.5f))};
    slot.imageSize = {screen.width, screen.height};
    slot.mediation.scenarioId = "ScenarioId";
    slot.mediation.bidNotify = true;
    sdk::ads::CreateLoader().LoadSplash(slot, std::make_shared<SplashAdListener>(*this),
                                        splashTimeoutMilliseconds);
}

// Spreads the loads out, with `waitTime` seconds between banner, rewarded video and full-screen
// video, instead of requesting all at once. The banner is loaded with false, so it is held for
// later and not put on screen by this load.
engine::Task ADManager::LoadAD() {
    LoadExpressBannerAd(false);
    co_await engine::WaitSeconds{waitTime};
    LoadReward();
    co_await engine::WaitSeconds{waitTime};
    LoadFullScreenVideoAd();
}

// Repeating the current state does nothing, so callers may call it freely. In debug mode it
// returns before `bannerShowing` changes.
void ADManager::ShowBanner(bool state) {
    if (IsDebug || state == bannerShowing) return;
    bannerShowing = state;
    if (state) {
        if (mExpressBannerAd) {
            ShowHeldBanner();
        } else {
            LoadExpressBannerAd(true);
        }
        return;
    }
    // Hiding gives the strip up for good, so showing it again normally means a new load and a
    // short wait.
    DisposeHeld(mExpressBannerAd);
}

// Needs a held banner; both callers make sure of one. On a screen 1920 pixels high the top edge
// lies at 1720.
void ADManager::ShowHeldBanner() {
    const float height = static_cast<float>(Current().App().Screen().height);
    mExpressBannerAd->Show(0.0f, height - bannerBottomOffset);
}

void ADManager::LoadExpressBannerAd(bool showState) {
    // Each load overwrites this flag, and HandleLoaded reads it on arrival, so the latest request
    // decides for any load still under way.
    bannerShowState = showState;
    DisposeHeld(mExpressBannerAd);
    // The screen's dots per inch at this density (160 per density-independent unit).
    const float dpi = DisplayDensity() * 160.0f;
    // Works out to the screen width in density-independent units: 1080 pixels at density 3 make
    // 480 dpi and a width of 360. The height keeps a ratio of 250 to 50, here 72.
    const int width = static_cast<int>(static_cast<float>(Current().App().Screen().width) / dpi * 160.0f);
    const int height = static_cast<int>(static_cast<float>(width) / 250.0f * 50.0f);
    sdk::ads::PlacementRequest slot;
    slot.slotId = bannerId;
    slot.slideIntervalSeconds = bannerSlideSeconds;
    slot.expressViewSize = {static_cast<float>(width), static_cast<float>(height)};
    slot.mediation.bidNotify = true;
    slot.mediation.scenarioId = "banner-scenario";
    slot.mediation.miniProgramAppId = "mini-program-app";
    slot.mediation.allowShowClose = true;
    slot.mediation.muted = true;
    slot.mediation.volume = 0.7f;
    sdk::ads::CreateLoader().LoadBanner(slot, std::make_shared<ExpressBannerAdListener>(*this));
}

// In debug mode the reward is granted at once without a video. When no video is ready, the
// callback is not kept: the player sees a tip, a load begins, and the reward has to be asked for
// again.
void ADManager::ShowRewardVideo(const CallBack& callBack) {
    if (IsDebug) {
        if (callBack) callBack();
        return;
    }
    if (rewardAd) {
        // Set before Show, so that the reward notice finds it however soon it comes; it replaces a
        // callback left from an earlier video.
        videoCallBack = callBack;
        rewardAd->Show();
        return;
    }
    ShowTip(ConfigData::Instance().GetLanguage(TextId::AdNotReady));
    LoadReward();
}

// Disposes of the held video first, so from here until HandleLoaded runs ShowRewardVideo finds
// none and shows the tip. The reward name comes from the language table, so ConfigData must be
// usable by then.
void ADManager::LoadReward() {
    DisposeHeld(rewardAd);
    sdk::ads::PlacementRequest slot;
    slot.slotId = videoId;
    slot.userId = "user123";
    slot.orientation = sdk::ads::Orientation::Vertical;
    slot.rewardName = ConfigData::Instance().GetLanguage(TextId::RewardName);
    slot.rewardAmount = 777;
    slot.mediaExtra = "media_extra";
    slot.mediation.extras = {{"serverRewardExtra", "lumatrek-reward-extra"},
                             {"networkCustomData", "lumatrek-custom-data"}};
    slot.mediation.scenarioId = "reward-m-scenarioId";
    slot.mediation.bidNotify = true;
    slot.mediation.useSurfaceView = false;
    sdk::ads::CreateLoader().LoadRewardedVideo(slot, std::make_shared<RewardVideoAdListener>(*this));
}

// Unlike ShowRewardVideo, this runs the callback even with no advert to show, because the caller's
// next step must not depend on one being loaded.
void ADManager::ShowInterstitial(const CallBack& callBack) {
    if (IsDebug) {
        if (callBack) callBack();
        return;
    }
    if (fullScreenVideoAd) {
        interCallBack = callBack;
        fullScreenVideoAd->Show();
        return;
    }
    if (callBack) callBack();
    LoadFullScreenVideoAd();
}

// Drops the held video before asking for another; a ShowInterstitial call in between goes straight
// to its callback.
void ADManager::LoadFullScreenVideoAd() {
    DisposeHeld(fullScreenVideoAd);
    sdk::ads::PlacementRequest slot;
    slot.supportDeepLink = true;
    slot.imageSize = {1080, 1920};
    slot.slotId = interstitialId;
    slot.orientation = sdk::ads::Orientation::Vertical;
    slot.mediation.muted = true;
    slot.mediation.volume = 0.7f;
    slot.mediation.scenarioId = "ScenarioId";
    slot.mediation.useSurfaceView = false;
    slot.mediation.bidNotify = true;
    sdk::ads::CreateLoader().LoadFullScreenVideo(slot, std::make_shared<FullScreenVideoAdListener>(*this));
}

void ADManager::OnHandleDone() {
    // Dropped before the callback runs, so a callback that calls ShowInterstitial again moves on
    // at once and does not show the finished video a second time.
    DisposeHeld(fullScreenVideoAd);
    // Cleared before it runs: a video that reports both its end and its close calls the caller once.
    const CallBack callBack = std::exchange(interCallBack, CallBack());
    if (callBack) callBack();
    LoadFullScreenVideoAd();
}

}  // namespace lumatrek
