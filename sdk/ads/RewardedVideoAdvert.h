// A video that grants the placement's reward when it is watched to the end; closed early or broken, it
// grants nothing.
#pragma once

#include <utility>

#include "sdk/ads/ListenedAdvert.h"
#include "sdk/ads/Notices.h"
#include "sdk/ads/TimedAdvert.h"

namespace sdk::ads {

class RewardedVideoAdvert final : public ListenedAdvert<TimedAdvert, RewardedNotices> {
public:
    RewardedVideoAdvert(PlacementRequest placement, engine::Handle<AdsHost> host)
        : ListenedAdvert(AdvertKind::RewardedVideo, std::move(placement), std::move(host)) {}

private:
    [[nodiscard]] Script ScriptFor(const Simulation& simulation) const override;
    [[nodiscard]] Texts OverlayTexts(const AdsHost& host) const override;
    void ReportShown() override;
    void ReportClicked() override;
    void ReportEnding(Ending ending) override;
};

}  // namespace sdk::ads
