/*
 * Moves an advert through its stages and ties it to the host. A subclass asks CanShow, builds its
 * overlay and passes it to BeginShowing, which registers the advert; Advance then feeds it elapsed
 * time until EndShowing. Calls to the listener go through Notify and the host's queue.
 */
#include "sdk/ads/Advert.h"

#include "engine/Engine.h"
#include "sdk/ads/AdsHost.h"

namespace sdk::ads {

Advert::Advert(AdvertKind kind, PlacementRequest placement, engine::Handle<AdsHost> host)
    : kind(kind), placement(std::move(placement)), host(std::move(host)) {}

AdsHost* Advert::Host() const {
    return host.Get();
}

void Advert::Dispose() {
    if (stage == Stage::Disposed) return;
    // Must come before the stage changes: EndShowing acts only on the Showing stage, so setting
    // Disposed first would leave the overlay up and the host tracking the advert.
    EndShowing();
    stage = Stage::Disposed;
    ReleaseListener();
}

void Advert::Advance(float realTime) {
    if (stage == Stage::Showing) OnAdvance(realTime - shownAt);
}

bool Advert::CanShow(bool alsoWhenFinished) const {
    const char* problem = nullptr;
    if (stage == Stage::Showing) problem = "the advert is already on screen: ";
    if (stage == Stage::Disposed) problem = "a disposed advert cannot be shown: ";
    if (stage == Stage::Finished && !alsoWhenFinished) problem = "the advert has been shown already: ";
    if (problem == nullptr && !host.IsAlive()) problem = "the ad SDK is gone: ";
    if (problem == nullptr) return true;
    if (engine::Engine::Exists())
        engine::Engine::Current().GetLog().Warning(std::string(problem) + std::string(AdvertKindName(kind)));
    return false;
}

void Advert::BeginShowing(engine::SceneObject& built) {
    overlay = &built;
    stage = Stage::Showing;
    shownAt = engine::Engine::Current().GetClock().RealTime();
    // shared_from_this needs a shared_ptr owner, which the loader provides through make_shared.
    if (AdsHost* alive = host.Get()) alive->Track(shared_from_this());
}

void Advert::EndShowing() {
    if (stage != Stage::Showing) return;
    stage = Stage::Finished;
    if (AdsHost* alive = host.Get()) alive->Untrack(*this);
    if (engine::SceneObject* shown = overlay.Get()) shown->OwnerScene().DestroyNow(*shown);
    overlay.Reset();
}

void Advert::Notify(std::function<void(Advert&)> deliver) {
    AdsHost* alive = host.Get();
    if (alive == nullptr) return;
    // Holds a weak pointer, so a queued notice does not keep the advert alive; if it is freed
    // meanwhile, the notice does nothing.
    alive->Post(0.0f, [weak = weak_from_this(), deliver = std::move(deliver)] {
        const std::shared_ptr<Advert> self = weak.lock();
        if (self && self->stage != Stage::Disposed) deliver(*self);
    });
}

}  // namespace sdk::ads
