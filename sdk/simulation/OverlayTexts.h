// The texts the stand-ins' own screens show, named by what each says. The game hands a source for them
// when it sets an SDK up, so the screens speak the game's language; without one they show this SDK's
// built-in Chinese texts.
#pragma once

#include <functional>
#include <string>

namespace sdk {

enum class OverlayText {
    LoginTitle,
    // Heads the list of scopes asked for.
    LoginScopes,
    LoginConfirm,
    LoginCancel,
    SplashTitle,
    SplashBody,
    FullScreenTitle,
    FullScreenBody,
    RewardedTitle,
    // Stands before the reward's name and amount.
    RewardedBody,
    Skip,
    Close,
    // Follows the countdown's whole seconds.
    Seconds,
    // Stands before the banner's creative number.
    BannerCreative,
};

using OverlayTextSource = std::function<std::string(OverlayText)>;

// The source's text, or the built-in one when there is no source or it answers empty.
[[nodiscard]] std::string ShownText(const OverlayTextSource& source, OverlayText text);

}  // namespace sdk
