// The pointer (mouse or one touch): hit-tests the raycast-target graphics of the active canvases, top-most
// first (canvases in scene order, then sibling order, children above their parents), and delivers pointer
// down, click, begin drag, drag and end drag to the nearest receiver at or above the object hit.
// A press that turns into a drag gives no click.
#pragma once

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Engine;

class PointerInput {
public:
    explicit PointerInput(Engine& engine) : engine(engine) {}

    // Screen pixels the pointer must travel from its press before a drag begins.
    float dragThreshold = 10.0f;

    // The top-most raycast-target graphic's object under the screen position, or nullptr.
    [[nodiscard]] SceneObject* HitTest(const glm::vec2& screen) const;
    // The nearest object at or above `object` with an enabled receiver of `kind`, or nullptr.
    [[nodiscard]] static Component* ReceiverOf(SceneObject* object, PointerEventKind kind);

    void Press(const glm::vec2& screen);
    void Move(const glm::vec2& screen);
    void Release();
    [[nodiscard]] bool IsPressed() const { return pressed; }
    [[nodiscard]] glm::vec2 Position() const { return data.position; }

private:
    static void Deliver(const Handle<Component>& receiver, PointerEventKind kind,
                        const PointerEventData& data);

    Engine& engine;
    bool pressed = false;
    bool dragging = false;
    PointerEventData data;
    Handle<Component> clickReceiver;
    Handle<Component> dragReceiver;
};

}  // namespace engine
