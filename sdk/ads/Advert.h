// Base of a loaded advert: its placement, where it is in its life (ready, on screen, finished, disposed) and
// its overlay while it is on screen. Notices it posts are dropped once it has been disposed.
#pragma once

#include <functional>
#include <memory>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "sdk/ads/PlacementRequest.h"

namespace sdk::ads {

class AdsHost;

class Advert : public std::enable_shared_from_this<Advert> {
public:
    enum class Stage { Ready, Showing, Finished, Disposed };

    virtual ~Advert() = default;
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    [[nodiscard]] AdvertKind Kind() const { return kind; }
    [[nodiscard]] Stage CurrentStage() const { return stage; }
    [[nodiscard]] const PlacementRequest& Placement() const { return placement; }
    // The overlay while on screen, else nullptr.
    [[nodiscard]] engine::SceneObject* Overlay() const { return overlay.Get(); }

    // Off the screen at once and silent from now on; a disposed advert cannot be shown again, and it lets go
    // of its listener (which often holds the advert in turn).
    void Dispose();

    // The host calls this once per frame tick while the advert is on screen.
    void Advance(float realTime);

protected:
    Advert(AdvertKind kind, PlacementRequest placement, engine::Handle<AdsHost> host);

    [[nodiscard]] AdsHost* Host() const;
    // Whether it may go on screen now (a finished banner may come back); says why not in the log.
    [[nodiscard]] bool CanShow(bool alsoWhenFinished) const;
    // `built` is its overlay from now on, and the host advances it every frame tick.
    void BeginShowing(engine::SceneObject& built);
    // Takes the overlay down; the advert is finished unless it was disposed.
    void EndShowing();
    [[nodiscard]] float ShownAt() const { return shownAt; }
    // Delivered in the next notice round unless the advert is disposed by then.
    void Notify(std::function<void(Advert&)> deliver);

    virtual void OnAdvance(float elapsed) = 0;
    virtual void ReleaseListener() {}

private:
    AdvertKind kind;
    PlacementRequest placement;
    engine::Handle<AdsHost> host;
    engine::Handle<engine::SceneObject> overlay;
    Stage stage = Stage::Ready;
    float shownAt = 0.0f;
};

}  // namespace sdk::ads
