// A strip along the bottom of the screen that stays until it is disposed or the player closes it; it
// changes its creative every slide interval.
#pragma once

#include <memory>
#include <utility>

#include "engine/ui/Text.h"
#include "sdk/ads/Advert.h"
#include "sdk/ads/ListenedAdvert.h"
#include "sdk/ads/Notices.h"

namespace sdk::ads {

class BannerAdvert final : public ListenedAdvert<Advert, BannerNotices> {
public:
    BannerAdvert(PlacementRequest placement, engine::Handle<AdsHost> host);

    // Screen pixels from the top-left corner to the strip's top-left corner; the strip reaches the bottom
    // right. A banner the player closed may be shown again.
    void Show(float x, float y);
    void SetSlideInterval(int milliseconds);
    [[nodiscard]] int SlideIntervalMilliseconds() const { return slideIntervalMilliseconds; }
    // Which creative is on the strip, counting from 1.
    [[nodiscard]] int Creative() const { return creative; }

private:
    void OnAdvance(float elapsed) override;
    void ReportClicked();
    void Close();

    int slideIntervalMilliseconds = 0;
    int creative = 1;
    bool closeClicked = false;
    engine::Handle<engine::Text> creativeText;
};

}  // namespace sdk::ads
