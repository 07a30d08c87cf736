// Web pages outside the game (the privacy policy, the game's page in the store): their addresses from the
// settings, and an opener that hands an address to the desktop's browser.
#pragma once

#include <string>

namespace lumatrek {

// "<pages.privacyHost>/privacy/privacy_kmrt.html".
[[nodiscard]] std::string PrivacyPageUrl();
// "pages.storePage".
[[nodiscard]] std::string StorePageUrl();

// Opens `url` with the desktop's opener (xdg-open) when there is a display, the opener is installed and
// "pages.openInBrowser" allows it; otherwise only logs the address. The address is passed as one argument,
// never through a shell. Anything but an http or https address without spaces or control characters is
// refused (logged).
void OpenPage(const std::string& url);

}  // namespace lumatrek
