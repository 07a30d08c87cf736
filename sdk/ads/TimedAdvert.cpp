/*
 * Runs an advert from Show to its ending. Show takes the script from the current simulation,
 * builds the overlay and wires the clicks; each advance then either finishes with one Ending or
 * refreshes the countdown. The subclass supplies the script and texts and passes the notices on.
 */
#include "sdk/ads/TimedAdvert.h"

#include <algorithm>
#include <cmath>

#include "sdk/ads/AdsHost.h"
#include "sdk/ads/AdvertOverlay.h"

namespace sdk::ads {

namespace {

// Rounds up, so 4.2 seconds left shows 5 and 0 appears only once the time is over.
std::string CountdownText(const AdsHost& host, float secondsLeft) {
    return std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)))) + " " +
           host.Text(OverlayText::Seconds);
}

}  // namespace

TimedAdvert::Script TimedAdvert::VideoScript(const Simulation& simulation) {
    return {simulation.videoSeconds,
            simulation.outcome == Outcome::CloseEarly ? std::optional<float>(simulation.closeEarlySeconds)
                                                      : std::nullopt,
            simulation.outcome == Outcome::Error};
}

void TimedAdvert::Show() {
    if (!CanShow(false)) return;
    AdsHost& host = *Host();
    // Kept for the whole showing: settings changed meanwhile affect the next Show, not this one.
    script = ScriptFor(host.CurrentSimulation());
    closeClicked = false;
    const Texts texts = OverlayTexts(host);
    const OverlayParts parts = BuildCover(host.OverlayCanvas(), std::string(AdvertKindName(Kind())),
                                          texts.title, texts.body, texts.close);
    countdown = parts.label;
    countdown->SetValue(CountdownText(host, script.seconds));
    // The click handlers hold the advert weakly, so the overlay does not keep it alive and a late
    // click finds nothing to act on.
    const std::weak_ptr<Advert> weak = weak_from_this();
    // Clicks come from the pointer, between frame ticks or inside them: the close waits for the next
    // advance, the click notice for the next round.
    parts.close->onClick.AddListener([weak] {
        if (const std::shared_ptr<Advert> self = weak.lock())
            static_cast<TimedAdvert&>(*self).closeClicked = true;
    });
    parts.body->onClick.AddListener([weak] {
        const std::shared_ptr<Advert> self = weak.lock();
        if (self && self->CurrentStage() == Stage::Showing) static_cast<TimedAdvert&>(*self).ReportClicked();
    });
    BeginShowing(*parts.root);
    ReportShown();
}

void TimedAdvert::OnAdvance(float elapsed) {
    // The order decides ties. A failure wins at the first advance, and a close click counts as
    // early only before the full time.
    if (script.fails) return Finish(Ending::Failed);
    if (closeClicked && elapsed < script.seconds) return Finish(Ending::ClosedEarly);
    // With closeAt 1.5 and 5 seconds it closes at 1.5; with a 1 second video closeAt is ignored
    // and the video counts as watched.
    if (script.closeAt && elapsed >= *script.closeAt && *script.closeAt < script.seconds)
        return Finish(Ending::ClosedEarly);
    if (elapsed >= script.seconds) return Finish(Ending::Watched);
    engine::Text* text = countdown.Get();
    if (const AdsHost* host = Host(); text != nullptr && host != nullptr)
        text->SetValue(CountdownText(*host, script.seconds - elapsed));
}

void TimedAdvert::Finish(Ending ending) {
    EndShowing();
    ReportEnding(ending);
}

}  // namespace sdk::ads
