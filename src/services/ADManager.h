// Everything the game asks of the advertising SDK goes through this component of the first scene: set-up
// and start, the splash at launch, a banner, rewarded and full-screen videos kept ready, and the SDK's
// notices turned into the callers' callbacks. Callers need only ShowBanner, ShowRewardVideo and
// ShowInterstitial.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/loop/Task.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "sdk/ads/BannerAdvert.h"
#include "sdk/ads/FullScreenAdvert.h"
#include "sdk/ads/Notices.h"
#include "sdk/ads/RewardedVideoAdvert.h"
#include "sdk/ads/SetupOptions.h"
#include "sdk/ads/SplashAdvert.h"
#include "src/core/CallBack.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

class ADManager final : public engine::Component {
public:
    static constexpr std::string_view typeName = "ADManager";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    // The manager of the running game, or nullptr when there is none.
    [[nodiscard]] static ADManager* Instance() { return Held().Get(); }

    // Show (true) or hide (false) the banner along the bottom of the screen.
    void ShowBanner(bool state);
    // `callBack` runs once if the player earns the reward; it may never run.
    void ShowRewardVideo(const CallBack& callBack);
    // `callBack` runs once when the video is over, or at once when none is ready.
    void ShowInterstitial(const CallBack& callBack);

    // No advert is shown and the callbacks run at once; the splash and the preloads still run.
    bool IsDebug = false;
    // Seconds between the start-up preloads.
    float waitTime = 0.2f;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    class SplashAdListener;
    class SplashAdInteractionListener;
    class ExpressBannerAdListener;
    class ExpressBannerInteractionListener;
    class RewardVideoAdListener;
    class RewardAdInteractionListener;
    class FullScreenVideoAdListener;
    class FullScreenAdInteractionListener;

    void InitSDK();
    [[nodiscard]] sdk::ads::MediationSetup GetMediationConfig() const;
    [[nodiscard]] sdk::ads::PrivacySetup GetPrivacyConfiguration() const;
    void SdkInitCallback(bool success, const std::string& message);
    void LoadAndShowSplashAd();
    engine::Task LoadAD();
    void LoadExpressBannerAd(bool showState);
    void LoadReward();
    void LoadFullScreenVideoAd();
    void OnHandleDone();
    void ShowHeldBanner();

    // The live manager of the game root: the first one made.
    [[nodiscard]] static engine::Handle<ADManager>& Held() {
        return GameRoot::Current().Slot<engine::Handle<ADManager>>();
    }

    std::string appId;
    std::string splashId;
    std::string bannerId;
    std::string videoId;
    std::string interstitialId;
    CallBack interCallBack;
    CallBack videoCallBack;
    bool bannerShowState = false;
    std::shared_ptr<sdk::ads::RewardedVideoAdvert> rewardAd;
    std::shared_ptr<sdk::ads::BannerAdvert> mExpressBannerAd;
    std::shared_ptr<sdk::ads::SplashAdvert> splashAd;
    std::shared_ptr<sdk::ads::FullScreenAdvert> fullScreenVideoAd;
    bool bannerShowing = false;
};

}  // namespace lumatrek
