/*
 * Fills in the splash variant of TimedAdvert: its duration, its texts and the notices its listener
 * hears.
 */
#include "sdk/ads/SplashAdvert.h"

#include "sdk/ads/AdsHost.h"

namespace sdk::ads {

TimedAdvert::Script SplashAdvert::ScriptFor(const Simulation& simulation) const {
    // No early close and no failure, so only the countdown or a click on "skip" ends it.
    return {simulation.splashSeconds, std::nullopt, false};
}

TimedAdvert::Texts SplashAdvert::OverlayTexts(const AdsHost& host) const {
    return {host.Text(OverlayText::SplashTitle), host.Text(OverlayText::SplashBody),
            host.Text(OverlayText::Skip)};
}

void SplashAdvert::ReportShown() {
    NotifyListener([](SplashNotices& listener) {
        listener.HandleAboutToShow();
        listener.HandleShown();
    });
}

void SplashAdvert::ReportClicked() {
    NotifyListener([](SplashNotices& listener) { listener.HandleClicked(); });
}

// The listener hears the same closing notice whether the countdown ran out or the player skipped.
void SplashAdvert::ReportEnding(Ending /*ending*/) {
    NotifyListener([](SplashNotices& listener) { listener.HandleClosed(); });
}

}  // namespace sdk::ads
