#include "sdk/ads/FullScreenAdvert.h"

#include "sdk/ads/AdsHost.h"

namespace sdk::ads {

TimedAdvert::Script FullScreenAdvert::ScriptFor(const Simulation& simulation) const {
    return VideoScript(simulation);
}

TimedAdvert::Texts FullScreenAdvert::OverlayTexts(const AdsHost& host) const {
    return {host.Text(OverlayText::FullScreenTitle), host.Text(OverlayText::FullScreenBody),
            host.Text(OverlayText::Skip)};
}

void FullScreenAdvert::ReportShown() {
    NotifyListener([](FullScreenNotices& listener) { listener.HandleShown(); });
}

void FullScreenAdvert::ReportClicked() {
    NotifyListener([](FullScreenNotices& listener) { listener.HandleBarClicked(); });
}

// The notices of one ending go out together: a listener that disposes of the advert on the first still
// hears the rest.
void FullScreenAdvert::ReportEnding(Ending ending) {
    NotifyListener([ending](FullScreenNotices& listener) {
        TellVideoEnding(listener, ending, [](FullScreenNotices& /*watched*/) {});
    });
}

}  // namespace sdk::ads
