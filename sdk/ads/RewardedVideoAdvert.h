// A video that grants the placement's reward when it is watched to the end; closed early or broken, it
// grants nothing.
#pragma once

#include <memory>
#include <utility>

#include "sdk/ads/Notices.h"
#include "sdk/ads/TimedAdvert.h"

namespace sdk::ads {

class RewardedVideoAdvert final : public TimedAdvert {
public:
    RewardedVideoAdvert(PlacementRequest placement, engine::Handle<AdsHost> host)
        : TimedAdvert(AdvertKind::RewardedVideo, std::move(placement), std::move(host)) {}

    void SetNotices(std::shared_ptr<RewardedNotices> listener) { notices = std::move(listener); }

private:
    [[nodiscard]] Script ScriptFor(const Simulation& simulation) const override;
    [[nodiscard]] Texts OverlayTexts() const override;
    void ReportShown() override;
    void ReportClicked() override;
    void ReportEnding(Ending ending) override;

    std::shared_ptr<RewardedNotices> notices;
};

}  // namespace sdk::ads
