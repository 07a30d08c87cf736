// The advertising stand-in's entry points: set it up, start it, and get a loader for adverts. The state
// lives in the current engine's scene (see AdsHost), so each engine has its own.
#pragma once

#include "sdk/ads/AdsHost.h"
#include "sdk/ads/AdvertLoader.h"
#include "sdk/ads/SetupOptions.h"

namespace sdk::ads {

void Initialise(SetupOptions options);
void Start(StartCompletion completion);
[[nodiscard]] AdvertLoader CreateLoader();

}  // namespace sdk::ads
