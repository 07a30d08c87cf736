#include "sdk/ads/SplashAdvert.h"

namespace sdk::ads {

TimedAdvert::Script SplashAdvert::ScriptFor(const Simulation& simulation) const {
    return {simulation.splashSeconds, std::nullopt, false};
}

TimedAdvert::Texts SplashAdvert::OverlayTexts() const {
    return {"开屏广告", "精彩内容，马上开始", "跳过"};
}

void SplashAdvert::ReportShown() {
    NotifyListener([](SplashNotices& listener) {
        listener.HandleAboutToShow();
        listener.HandleShown();
    });
}

void SplashAdvert::ReportClicked() {
    NotifyListener([](SplashNotices& listener) { listener.HandleClicked(); });
}

void SplashAdvert::ReportEnding(Ending /*ending*/) {
    NotifyListener([](SplashNotices& listener) { listener.HandleClosed(); });
}

}  // namespace sdk::ads
