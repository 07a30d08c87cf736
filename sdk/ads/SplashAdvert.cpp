#include "sdk/ads/SplashAdvert.h"

namespace sdk::ads {

TimedAdvert::Script SplashAdvert::ScriptFor(const Simulation& simulation) const {
    return {simulation.splashSeconds, std::nullopt, false};
}

TimedAdvert::Texts SplashAdvert::OverlayTexts() const {
    return {"开屏广告", "精彩内容，马上开始", "跳过"};
}

void SplashAdvert::ReportShown() {
    Notify([](Advert& advert) {
        const std::shared_ptr<SplashNotices> listener = static_cast<SplashAdvert&>(advert).notices;
        if (!listener) return;
        listener->HandleAboutToShow();
        listener->HandleShown();
    });
}

void SplashAdvert::ReportClicked() {
    Notify([](Advert& advert) {
        if (const std::shared_ptr<SplashNotices> listener = static_cast<SplashAdvert&>(advert).notices)
            listener->HandleClicked();
    });
}

void SplashAdvert::ReportEnding(Ending /*ending*/) {
    Notify([](Advert& advert) {
        if (const std::shared_ptr<SplashNotices> listener = static_cast<SplashAdvert&>(advert).notices)
            listener->HandleClosed();
    });
}

}  // namespace sdk::ads
