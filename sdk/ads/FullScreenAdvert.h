// A full-screen video between two moments of the game; it may be skipped.
#pragma once

#include <memory>
#include <utility>

#include "sdk/ads/Notices.h"
#include "sdk/ads/TimedAdvert.h"

namespace sdk::ads {

class FullScreenAdvert final : public TimedAdvert {
public:
    FullScreenAdvert(PlacementRequest placement, engine::Handle<AdsHost> host)
        : TimedAdvert(AdvertKind::FullScreenVideo, std::move(placement), std::move(host)) {}

    void SetNotices(std::shared_ptr<FullScreenNotices> listener) { notices = std::move(listener); }

private:
    [[nodiscard]] Script ScriptFor(const Simulation& simulation) const override;
    [[nodiscard]] Texts OverlayTexts() const override;
    void ReportShown() override;
    void ReportClicked() override;
    void ReportEnding(Ending ending) override;

    std::shared_ptr<FullScreenNotices> notices;
};

}  // namespace sdk::ads
