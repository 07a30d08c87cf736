// The stand-in SDKs' screen texts from the language table, so the advert and store screens speak the
// language the game shows.
#pragma once

#include "sdk/simulation/OverlayTexts.h"
#include "sdk/store/StoreSetup.h"

namespace lumatrek {

// Reads the table when a screen is built, so a later language switch reaches the next screen.
[[nodiscard]] sdk::OverlayTextSource SdkOverlayTexts();
// The store's language for the save's language index.
[[nodiscard]] sdk::store::Language StoreLanguage();

}  // namespace lumatrek
