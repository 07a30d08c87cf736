// What the advertising stand-in tells the game, one interface per kind of advert and phase (loading, then
// the shown advert). Every notice arrives inside a frame tick on the main thread, never during the call that
// caused it.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace sdk::ads {

class SplashAdvert;
class BannerAdvert;
class RewardedVideoAdvert;
class FullScreenAdvert;

// Codes of a failed load.
enum class LoadErrorCode : int { NotStarted = 1001, MissingSlot = 1002, NoFill = 1003, TimedOut = 1004 };

class SplashLoadNotices {
public:
    virtual ~SplashLoadNotices() = default;
    virtual void HandleLoadFailed(int code, const std::string& message) = 0;
    virtual void HandleLoaded() = 0;
    virtual void HandleRenderFailed() = 0;
    virtual void HandleRendered(const std::shared_ptr<SplashAdvert>& advert) = 0;
};

class SplashNotices {
public:
    virtual ~SplashNotices() = default;
    virtual void HandleAboutToShow() = 0;
    virtual void HandleShown() = 0;
    virtual void HandleClicked() = 0;
    virtual void HandleClosed() = 0;
};

class BannerLoadNotices {
public:
    virtual ~BannerLoadNotices() = default;
    virtual void HandleLoadFailed(int code, const std::string& message) = 0;
    virtual void HandleLoaded(const std::shared_ptr<BannerAdvert>& advert) = 0;
};

class BannerNotices {
public:
    virtual ~BannerNotices() = default;
    virtual void HandleRenderResult(bool success) = 0;
    virtual void HandleShown() = 0;
    virtual void HandleClicked() = 0;
    virtual void HandleClosed() = 0;
    virtual void HandleRemoved() = 0;
};

class RewardedLoadNotices {
public:
    virtual ~RewardedLoadNotices() = default;
    virtual void HandleLoadFailed(int code, const std::string& message) = 0;
    virtual void HandleLoaded(const std::shared_ptr<RewardedVideoAdvert>& advert) = 0;
    // The video's media is on the device, then the advert as a whole is ready.
    virtual void HandleMediaCached() = 0;
    virtual void HandleCached(const std::shared_ptr<RewardedVideoAdvert>& advert) = 0;
};

// The reward as the placement asked for it.
using RewardExtra = std::map<std::string, std::string>;

class RewardedNotices {
public:
    virtual ~RewardedNotices() = default;
    virtual void HandleShown() = 0;
    virtual void HandleBarClicked() = 0;
    virtual void HandleSkipped() = 0;
    virtual void HandleCompleted() = 0;
    virtual void HandleVideoError() = 0;
    virtual void HandleRewardArrived(bool valid, int rewardType, const RewardExtra& extra) = 0;
    virtual void HandleClosed() = 0;
};

class FullScreenLoadNotices {
public:
    virtual ~FullScreenLoadNotices() = default;
    virtual void HandleLoadFailed(int code, const std::string& message) = 0;
    virtual void HandleLoaded(const std::shared_ptr<FullScreenAdvert>& advert) = 0;
    virtual void HandleMediaCached() = 0;
    virtual void HandleCached(const std::shared_ptr<FullScreenAdvert>& advert) = 0;
};

class FullScreenNotices {
public:
    virtual ~FullScreenNotices() = default;
    virtual void HandleShown() = 0;
    virtual void HandleBarClicked() = 0;
    virtual void HandleClosed() = 0;
    virtual void HandleCompleted() = 0;
    virtual void HandleVideoError() = 0;
    virtual void HandleSkipped() = 0;
};

}  // namespace sdk::ads
