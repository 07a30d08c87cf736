/*
 * Answers load requests in three steps: Accept records the request, RefusalOf decides whether it
 * fails, and the outcome is posted to the host's queue with the simulated delay. The outcome is
 * settled when the load is asked for; only its delivery waits. A request with a null listener is
 * still recorded but produces no advert. Posted notices hold the listener and the advert by
 * shared_ptr, so both live until delivery even if the caller drops them.
 */
#include "sdk/ads/AdvertLoader.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "sdk/ads/AdsHost.h"
#include "sdk/ads/BannerAdvert.h"
#include "sdk/ads/FullScreenAdvert.h"
#include "sdk/ads/RewardedVideoAdvert.h"
#include "sdk/ads/SplashAdvert.h"

namespace sdk::ads {

namespace {

struct Refusal {
    LoadErrorCode code;
    std::string message;
};

// Why a load finds nothing, checked when it is asked for.
std::optional<Refusal> RefusalOf(const AdsHost& host, const PlacementRequest& placement,
                                 const Simulation& simulation) {
    // The first match wins: an SDK that has not started, asked with an empty slot id, reports
    // NotStarted (1001) and not MissingSlot (1002).
    if (!host.IsStarted()) return Refusal{LoadErrorCode::NotStarted, "the ad SDK has not started"};
    if (placement.slotId.empty()) return Refusal{LoadErrorCode::MissingSlot, "the ad slot has no id"};
    if (!simulation.fill) return Refusal{LoadErrorCode::NoFill, "no advert to fill the slot"};
    return std::nullopt;
}

// The load's failure notice, after `delay` seconds as a real load would take.
template <class Listener>
void PostRefusal(AdsHost& host, float delay, const std::shared_ptr<Listener>& listener, Refusal refusal) {
    // The refusal moves into the closure because the load call has returned by the time the notice
    // runs.
    host.Post(delay, [listener, refusal = std::move(refusal)] {
        listener->HandleLoadFailed(static_cast<int>(refusal.code), refusal.message);
    });
}

// The host that takes the load, recorded; nullptr (logged) when the engine has none.
AdsHost* Accept(const engine::Handle<AdsHost>& host, AdvertKind kind, const PlacementRequest& placement) {
    AdsHost* alive = host.Get();
    if (alive == nullptr) {
        if (engine::Engine::Exists())
            engine::Engine::Current().GetLog().Error("the ad SDK is gone, no load of " +
                                                     std::string(AdvertKindName(kind)));
        return nullptr;
    }
    // Recorded before any refusal or listener check, so refused loads are recorded as well.
    alive->RecordLoad(kind, placement);
    return alive;
}

// Rewarded and full-screen videos load alike: the advert, then its two cached notices.
template <class AdvertType, class Listener>
void LoadVideo(const engine::Handle<AdsHost>& host, AdvertKind kind, const PlacementRequest& placement,
               std::shared_ptr<Listener> listener) {
    AdsHost* alive = Accept(host, kind, placement);
    if (alive == nullptr || !listener) return;
    const Simulation simulation = alive->CurrentSimulation();
    if (std::optional<Refusal> refusal = RefusalOf(*alive, placement, simulation)) {
        PostRefusal(*alive, simulation.loadDelaySeconds, listener, std::move(*refusal));
        return;
    }
    auto advert = std::make_shared<AdvertType>(placement, host);
    // One notice makes all three calls, so the listener hears them in this order within a single
    // round.
    alive->Post(simulation.loadDelaySeconds, [listener, advert] {
        listener->HandleLoaded(advert);
        listener->HandleMediaCached();
        listener->HandleCached(advert);
    });
}

}  // namespace

void AdvertLoader::LoadSplash(const PlacementRequest& placement, std::shared_ptr<SplashLoadNotices> listener,
                              int timeoutMilliseconds) {
    AdsHost* alive = Accept(host, AdvertKind::Splash, placement);
    if (alive == nullptr || !listener) return;
    const Simulation simulation = alive->CurrentSimulation();
    // Milliseconds become seconds and a negative time-out counts as zero: 1500 gives 1.5, while
    // -20 gives 0, which refuses any load with a positive delay.
    const float timeout = static_cast<float>(std::max(timeoutMilliseconds, 0)) / 1000.0f;
    std::optional<Refusal> refusal = RefusalOf(*alive, placement, simulation);
    // An earlier refusal keeps its own code. The comparison is strict, so a delay equal to the
    // time-out still loads.
    if (!refusal && simulation.loadDelaySeconds > timeout)
        refusal = Refusal{LoadErrorCode::TimedOut, "the splash did not load within its time-out"};
    if (refusal) {
        // The failure is posted no later than the time-out: a 3 s delay with a 1.5 s time-out is
        // answered after 1.5 s, and a refused load with a 0.5 s delay after 0.5 s.
        PostRefusal(*alive, std::min(simulation.loadDelaySeconds, timeout), listener, std::move(*refusal));
        return;
    }
    auto advert = std::make_shared<SplashAdvert>(placement, host);
    // Rendering is settled now too. A splash can load and still fail to render; the listener then
    // never receives the advert, which is freed along with the notice.
    const bool renders = simulation.outcome != Outcome::Error;
    alive->Post(simulation.loadDelaySeconds, [listener, advert, renders] {
        listener->HandleLoaded();
        if (renders) {
            listener->HandleRendered(advert);
        } else {
            listener->HandleRenderFailed();
        }
    });
}

void AdvertLoader::LoadBanner(const PlacementRequest& placement,
                              std::shared_ptr<BannerLoadNotices> listener) {
    AdsHost* alive = Accept(host, AdvertKind::Banner, placement);
    if (alive == nullptr || !listener) return;
    const Simulation simulation = alive->CurrentSimulation();
    if (std::optional<Refusal> refusal = RefusalOf(*alive, placement, simulation)) {
        PostRefusal(*alive, simulation.loadDelaySeconds, listener, std::move(*refusal));
        return;
    }
    auto advert = std::make_shared<BannerAdvert>(placement, host);
    // Unlike the splash, a banner loads even when the simulated outcome is Error;
    // BannerAdvert::Show reports that failure.
    alive->Post(simulation.loadDelaySeconds, [listener, advert] { listener->HandleLoaded(advert); });
}

void AdvertLoader::LoadRewardedVideo(const PlacementRequest& placement,
                                     std::shared_ptr<RewardedLoadNotices> listener) {
    LoadVideo<RewardedVideoAdvert>(host, AdvertKind::RewardedVideo, placement, std::move(listener));
}

void AdvertLoader::LoadFullScreenVideo(const PlacementRequest& placement,
                                       std::shared_ptr<FullScreenLoadNotices> listener) {
    LoadVideo<FullScreenAdvert>(host, AdvertKind::FullScreenVideo, placement, std::move(listener));
}

}  // namespace sdk::ads
