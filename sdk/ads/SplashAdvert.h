// The advert that covers the screen while the game starts: it shows for the splash seconds and then closes,
// or closes at once on "skip".
#pragma once

#include <utility>

#include "sdk/ads/ListenedAdvert.h"
#include "sdk/ads/Notices.h"
#include "sdk/ads/TimedAdvert.h"

namespace sdk::ads {

class SplashAdvert final : public ListenedAdvert<TimedAdvert, SplashNotices> {
public:
    SplashAdvert(PlacementRequest placement, engine::Handle<AdsHost> host)
        : ListenedAdvert(AdvertKind::Splash, std::move(placement), std::move(host)) {}

private:
    [[nodiscard]] Script ScriptFor(const Simulation& simulation) const override;
    [[nodiscard]] Texts OverlayTexts(const AdsHost& host) const override;
    void ReportShown() override;
    void ReportClicked() override;
    void ReportEnding(Ending ending) override;
};

}  // namespace sdk::ads
