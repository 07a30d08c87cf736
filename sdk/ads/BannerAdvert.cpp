/*
 * Shows a banner strip, changes its creative with time and turns clicks into listener notices.
 * Show builds the strip and begins the showing; from then on the host's ticks drive OnAdvance,
 * which either closes the banner or updates the creative number. Close leaves the advert finished,
 * so Show can run again and starts over at creative 1.
 */
#include "sdk/ads/BannerAdvert.h"

#include <string>

#include "engine/Engine.h"
#include "sdk/ads/AdsHost.h"
#include "sdk/ads/AdvertOverlay.h"

namespace sdk::ads {

namespace {

std::string CreativeText(const AdsHost& host, int creative) {
    return host.Text(OverlayText::BannerCreative) + " " + std::to_string(creative);
}

}  // namespace

BannerAdvert::BannerAdvert(PlacementRequest placement, engine::Handle<AdsHost> host)
    : ListenedAdvert(AdvertKind::Banner, std::move(placement), std::move(host)),
      slideIntervalMilliseconds(Placement().slideIntervalSeconds * 1000) {}

void BannerAdvert::SetSlideInterval(int milliseconds) {
    slideIntervalMilliseconds = milliseconds;
}

void BannerAdvert::Show(float x, float y) {
    if (!CanShow(true)) return;
    // Needs no null check, as CanShow has just found the host alive.
    AdsHost& host = *Host();
    // A simulated render failure returns before anything is built, so the stage stays as it was
    // and Show may be tried again.
    if (host.CurrentSimulation().outcome == Outcome::Error) {
        NotifyListener([](BannerNotices& listener) { listener.HandleRenderResult(false); });
        return;
    }
    const OverlayParts parts = BuildStrip(host.OverlayCanvas(), std::string(AdvertKindName(Kind())), {x, y},
                                          engine::Engine::Current().App().Screen());
    // Under any full-screen advert already up.
    parts.root->GetTransform().MoveToFirst();
    creativeText = parts.label;
    creative = 1;
    creativeText->SetValue(CreativeText(host, creative));
    // Cleared for a repeat showing: a flag left over from the last close would take the new strip
    // down on its first tick.
    closeClicked = false;
    const std::weak_ptr<Advert> weak = weak_from_this();
    // Only sets a flag for the next tick: closing here would destroy the strip while its own
    // button is still running this handler.
    parts.close->onClick.AddListener([weak] {
        if (const std::shared_ptr<Advert> self = weak.lock())
            static_cast<BannerAdvert&>(*self).closeClicked = true;
    });
    parts.body->onClick.AddListener([weak] {
        if (const std::shared_ptr<Advert> self = weak.lock())
            static_cast<BannerAdvert&>(*self).ReportClicked();
    });
    BeginShowing(*parts.root);
    NotifyListener([](BannerNotices& listener) {
        listener.HandleRenderResult(true);
        listener.HandleShown();
    });
}

void BannerAdvert::OnAdvance(float elapsed) {
    if (closeClicked) return Close();
    if (slideIntervalMilliseconds <= 0) return;
    // Counted from the moment of showing: with an interval of 3000 ms, 7.5 s elapsed gives 1 + 2,
    // creative 3.
    const int shownCreative =
        1 + static_cast<int>(elapsed * 1000.0f / static_cast<float>(slideIntervalMilliseconds));
    if (shownCreative == creative) return;
    creative = shownCreative;
    engine::Text* text = creativeText.Get();
    if (const AdsHost* host = Host(); text != nullptr && host != nullptr)
        text->SetValue(CreativeText(*host, creative));
}

void BannerAdvert::ReportClicked() {
    NotifyListener([](BannerNotices& listener) { listener.HandleClicked(); });
}

void BannerAdvert::Close() {
    EndShowing();
    NotifyListener([](BannerNotices& listener) {
        listener.HandleClosed();
        listener.HandleRemoved();
    });
}

}  // namespace sdk::ads
