#include "sdk/ads/RewardedVideoAdvert.h"

#include <string>

namespace sdk::ads {

TimedAdvert::Script RewardedVideoAdvert::ScriptFor(const Simulation& simulation) const {
    return VideoScript(simulation);
}

TimedAdvert::Texts RewardedVideoAdvert::OverlayTexts() const {
    return {"激励视频",
            "看完视频可得: " + Placement().rewardName + " x" + std::to_string(Placement().rewardAmount),
            "关闭"};
}

void RewardedVideoAdvert::ReportShown() {
    Notify([](Advert& advert) {
        if (const std::shared_ptr<RewardedNotices> listener =
                static_cast<RewardedVideoAdvert&>(advert).notices)
            listener->HandleShown();
    });
}

void RewardedVideoAdvert::ReportClicked() {
    Notify([](Advert& advert) {
        if (const std::shared_ptr<RewardedNotices> listener =
                static_cast<RewardedVideoAdvert&>(advert).notices)
            listener->HandleBarClicked();
    });
}

// The notices of one ending go out together: a listener that disposes of the advert on the first still
// hears the rest.
void RewardedVideoAdvert::ReportEnding(Ending ending) {
    Notify([ending](Advert& advert) {
        const std::shared_ptr<RewardedNotices> listener = static_cast<RewardedVideoAdvert&>(advert).notices;
        if (!listener) return;
        switch (ending) {
            case Ending::Watched: {
                listener->HandleCompleted();
                const RewardExtra extra = {{"rewardName", advert.Placement().rewardName},
                                           {"rewardAmount", std::to_string(advert.Placement().rewardAmount)},
                                           {"mediaExtra", advert.Placement().mediaExtra}};
                listener->HandleRewardArrived(true, 0, extra);
                break;
            }
            case Ending::ClosedEarly:
                listener->HandleSkipped();
                break;
            case Ending::Failed:
                listener->HandleVideoError();
                break;
        }
        listener->HandleClosed();
    });
}

}  // namespace sdk::ads
