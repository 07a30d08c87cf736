/*
 * Looks up an advert kind's name by its enum value, so the table must follow AdvertKind's order.
 */
#include "sdk/ads/PlacementRequest.h"

#include <array>

namespace sdk::ads {

std::string_view AdvertKindName(AdvertKind kind) {
    static constexpr std::array<std::string_view, 4> names = {"Splash", "Banner", "RewardedVideo",
                                                              "FullScreenVideo"};
    return names[static_cast<size_t>(kind)];
}

}  // namespace sdk::ads
