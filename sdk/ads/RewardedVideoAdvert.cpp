/*
 * Supplies TimedAdvert with the rewarded video's script, overlay texts and listener calls. The
 * reward's name and amount come from the placement, both for the text on the cover and for the
 * extras sent with the reward notice.
 */
#include "sdk/ads/RewardedVideoAdvert.h"

#include <string>

#include "sdk/ads/AdsHost.h"

namespace sdk::ads {

TimedAdvert::Script RewardedVideoAdvert::ScriptFor(const Simulation& simulation) const {
    return VideoScript(simulation);
}

TimedAdvert::Texts RewardedVideoAdvert::OverlayTexts(const AdsHost& host) const {
    // With a rewardName of "coins" and a rewardAmount of 5, the body text ends in "coins x5".
    return {host.Text(OverlayText::RewardedTitle),
            host.Text(OverlayText::RewardedBody) + " " + Placement().rewardName + " x" +
                std::to_string(Placement().rewardAmount),
            host.Text(OverlayText::Close)};
}

void RewardedVideoAdvert::ReportShown() {
    NotifyListener([](RewardedNotices& listener) { listener.HandleShown(); });
}

void RewardedVideoAdvert::ReportClicked() {
    NotifyListener([](RewardedNotices& listener) { listener.HandleBarClicked(); });
}

// The notices of one ending go out together: a listener that disposes of the advert on the first still
// hears the rest.
void RewardedVideoAdvert::ReportEnding(Ending ending) {
    const RewardExtra extra = {{"rewardName", Placement().rewardName},
                               {"rewardAmount", std::to_string(Placement().rewardAmount)},
                               {"mediaExtra", Placement().mediaExtra}};
    // The closure keeps its own copy of extra, because it runs in a later notice round when this
    // method's local is gone; the inner lambda borrows that copy.
    NotifyListener([ending, extra](RewardedNotices& listener) {
        TellVideoEnding(listener, ending,
                        [&extra](RewardedNotices& watched) { watched.HandleRewardArrived(true, 0, extra); });
    });
}

}  // namespace sdk::ads
