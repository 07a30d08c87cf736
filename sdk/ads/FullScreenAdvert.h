// A full-screen video between two moments of the game; it may be skipped.
#pragma once

#include <utility>

#include "sdk/ads/ListenedAdvert.h"
#include "sdk/ads/Notices.h"
#include "sdk/ads/TimedAdvert.h"

namespace sdk::ads {

class FullScreenAdvert final : public ListenedAdvert<TimedAdvert, FullScreenNotices> {
public:
    FullScreenAdvert(PlacementRequest placement, engine::Handle<AdsHost> host)
        : ListenedAdvert(AdvertKind::FullScreenVideo, std::move(placement), std::move(host)) {}

private:
    [[nodiscard]] Script ScriptFor(const Simulation& simulation) const override;
    [[nodiscard]] Texts OverlayTexts(const AdsHost& host) const override;
    void ReportShown() override;
    void ReportClicked() override;
    void ReportEnding(Ending ending) override;
};

}  // namespace sdk::ads
