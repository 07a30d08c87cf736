/*
 * Forwards each call to the AdsHost that Acquire returns, and hands new loaders that same host.
 */
#include "sdk/ads/AdsPlatform.h"

namespace sdk::ads {

void Initialise(SetupOptions options) {
    AdsHost::Acquire().Configure(std::move(options));
}

void Start(StartCompletion completion) {
    AdsHost::Acquire().Start(std::move(completion));
}

AdvertLoader CreateLoader() {
    return AdvertLoader(&AdsHost::Acquire());
}

}  // namespace sdk::ads
