// The advert that covers the screen while the game starts: it shows for the splash seconds and then closes,
// or closes at once on "skip".
#pragma once

#include <memory>
#include <utility>

#include "sdk/ads/Notices.h"
#include "sdk/ads/TimedAdvert.h"

namespace sdk::ads {

class SplashAdvert final : public TimedAdvert {
public:
    SplashAdvert(PlacementRequest placement, engine::Handle<AdsHost> host)
        : TimedAdvert(AdvertKind::Splash, std::move(placement), std::move(host)) {}

    void SetNotices(std::shared_ptr<SplashNotices> listener) { notices = std::move(listener); }

private:
    [[nodiscard]] Script ScriptFor(const Simulation& simulation) const override;
    [[nodiscard]] Texts OverlayTexts() const override;
    void ReportShown() override;
    void ReportClicked() override;
    void ReportEnding(Ending ending) override;

    std::shared_ptr<SplashNotices> notices;
};

}  // namespace sdk::ads
