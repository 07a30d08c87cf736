// One advert request: which slot of the app's account, how large it is drawn, and the extras of the
// mediation layer.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sdk::ads {

enum class AdvertKind { Splash, Banner, RewardedVideo, FullScreenVideo };

[[nodiscard]] std::string_view AdvertKindName(AdvertKind kind);

enum class Orientation { Vertical, Horizontal };

// Density-independent units.
struct ViewSize {
    float width = 0.0f;
    float height = 0.0f;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct MediationPlacement {
    std::string scenarioId;
    bool bidNotify = false;
    std::string miniProgramAppId;
    bool allowShowClose = false;
    bool muted = false;
    float volume = 1.0f;
    bool useSurfaceView = false;
    // Free-form entries for the mediation layer and the networks behind it.
    std::map<std::string, std::string> extras;
};

struct PlacementRequest {
    std::string slotId;
    ViewSize expressViewSize;
    PixelSize imageSize;
    Orientation orientation = Orientation::Vertical;
    bool supportDeepLink = false;
    // Rewarded videos: who watches and what the reward is.
    std::string userId;
    std::string rewardName;
    int rewardAmount = 0;
    std::string mediaExtra;
    // Banners: seconds between creatives.
    int slideIntervalSeconds = 0;
    MediationPlacement mediation;
};

}  // namespace sdk::ads
