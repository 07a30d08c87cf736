// Where user-interface rectangles land on the screen: a canvas is a rectangle object with a CanvasScaler,
// sized to the screen divided by its scale factor, its rectangle covering the whole screen.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/loop/Application.h"
#include "engine/object/RectTransform.h"

namespace engine {

class SceneObject;

// The nearest object at or above `object` that carries a CanvasScaler, or nullptr.
[[nodiscard]] SceneObject* CanvasOf(const SceneObject& object);
// Sizes the canvas rectangle to the screen in canvas units; children keep their anchoring.
void FitCanvas(SceneObject& canvas, const ScreenSize& screen);
// Changes the size offset of `rect`, re-seating every rectangle below it as its anchors ask.
void ResizeRect(RectTransform& rect, const glm::vec2& sizeOffset);

// The world point under a screen position, on the plane of `canvas`.
[[nodiscard]] glm::vec3 ScreenToWorld(const SceneObject& canvas, const glm::vec2& screen,
                                      const ScreenSize& size);
// A screen position in the local space of `rect`; nullopt when it is on no canvas.
[[nodiscard]] std::optional<glm::vec2> ScreenToLocal(const RectTransform& rect, const glm::vec2& screen,
                                                     const ScreenSize& size);
// The screen rectangle (pixels, y downwards: min is the top-left corner) of `rect`; nullopt off canvas.
[[nodiscard]] std::optional<Rect> ScreenRect(const RectTransform& rect, const ScreenSize& size);

}  // namespace engine
