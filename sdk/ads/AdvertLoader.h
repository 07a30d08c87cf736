// Asks the advertising stand-in for adverts. Each load answers through its listener in a later frame tick:
// a failure (not started, no slot id, no fill, too slow for a splash's time-out) or the loaded advert.
#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "sdk/ads/Notices.h"
#include "sdk/ads/PlacementRequest.h"

namespace sdk::ads {

class AdsHost;

class AdvertLoader {
public:
    explicit AdvertLoader(engine::Handle<AdsHost> host) : host(std::move(host)) {}

    void LoadSplash(const PlacementRequest& placement, std::shared_ptr<SplashLoadNotices> listener,
                    int timeoutMilliseconds);
    void LoadBanner(const PlacementRequest& placement, std::shared_ptr<BannerLoadNotices> listener);
    void LoadRewardedVideo(const PlacementRequest& placement, std::shared_ptr<RewardedLoadNotices> listener);
    void LoadFullScreenVideo(const PlacementRequest& placement,
                             std::shared_ptr<FullScreenLoadNotices> listener);

private:
    engine::Handle<AdsHost> host;
};

}  // namespace sdk::ads
