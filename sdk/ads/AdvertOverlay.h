// The scene objects a shown advert is drawn with, made of the engine's user-interface parts: a full-screen
// cover (title, body, countdown, close control) or a strip along the bottom (creative, close control). The
// cover's background takes every pointer press, so nothing of the game below it can be clicked.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/loop/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sdk::ads {

struct OverlayParts {
    engine::SceneObject* root = nullptr;
    // The cover's countdown, or the strip's creative.
    engine::Text* label = nullptr;
    engine::Button* close = nullptr;
    engine::Button* body = nullptr;
};

[[nodiscard]] OverlayParts BuildCover(engine::SceneObject& canvas, const std::string& name,
                                      const std::string& title, const std::string& body,
                                      const std::string& closeText);
// `topLeft` in screen pixels, y downwards.
[[nodiscard]] OverlayParts BuildStrip(engine::SceneObject& canvas, const std::string& name,
                                      const glm::vec2& topLeft, const engine::ScreenSize& screen);

}  // namespace sdk::ads
