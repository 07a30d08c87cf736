// The store's own login screen as the stand-in draws it, made of the engine's user-interface parts: a
// full-screen cover that takes every press (nothing of the game below can be touched), a dialog naming
// the scopes asked for, and the confirm and cancel buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "sdk/simulation/OverlayTexts.h"

namespace sdk::store {

struct LoginOverlayParts {
    engine::SceneObject* root = nullptr;
    engine::Button* confirm = nullptr;
    engine::Button* cancel = nullptr;
};

// Named "Login" under `canvas`; its buttons are "Login/Dialog/ConfirmBtn" and "Login/Dialog/CancelBtn".
[[nodiscard]] LoginOverlayParts BuildLoginOverlay(engine::SceneObject& canvas,
                                                  const std::vector<std::string>& scopes,
                                                  const OverlayTextSource& texts);

}  // namespace sdk::store
