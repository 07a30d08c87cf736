// The pointer (mouse or one touch): hit-tests the raycast-target graphics of the active canvases, top-most
// first (canvases in scene order, then sibling order, children above their parents), and delivers pointer
// down, click, begin drag, drag and end drag to the nearest receiver at or above the object hit.
// A press that turns into a drag gives no click.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Engine;

// Where a press comes from: a finger is a touch on the screen, a mouse button is not.
enum class PointerSource { Touch, Mouse };

class PointerInput {
public:
    explicit PointerInput(Engine& engine) : engine(engine) {}

    // Screen pixels the pointer must travel from its press before a drag begins.
    float dragThreshold = 10.0f;

    // The top-most raycast-target graphic's object under the screen position, or nullptr.
    [[nodiscard]] SceneObject* HitTest(const glm::vec2& screen) const;
    // The nearest object at or above `object` with an enabled receiver of `kind`, or nullptr.
    [[nodiscard]] static Component* ReceiverOf(SceneObject* object, PointerEventKind kind);

    void Press(const glm::vec2& screen, PointerSource source = PointerSource::Touch);
    void Move(const glm::vec2& screen);
    void Release();
    // The primary button (or finger) is down.
    [[nodiscard]] bool IsPressed() const { return pressed; }
    // True during the first frame tick that sees the press (a press between ticks belongs to the next one).
    [[nodiscard]] bool PressedThisFrame() const;
    // Screen pixels.
    [[nodiscard]] glm::vec2 Position() const { return data.position; }
    // Fingers on the screen: one while a touch press is held.
    [[nodiscard]] int TouchCount() const { return touching ? 1 : 0; }

private:
    // A receiver held across calls: the handle tells whether it still exists.
    struct HeldReceiver {
        Handle<Component> component;
        PointerReceiver* receiver = nullptr;
    };
    [[nodiscard]] static HeldReceiver Hold(SceneObject* object, PointerEventKind kind);
    static void Deliver(const HeldReceiver& held, PointerEventKind kind, const PointerEventData& data);

    Engine& engine;
    bool pressed = false;
    bool touching = false;
    bool dragging = false;
    // The frame count of the tick that first sees the latest press.
    int64_t pressFrame = -1;
    PointerEventData data;
    HeldReceiver clickReceiver;
    HeldReceiver dragReceiver;
};

}  // namespace engine
