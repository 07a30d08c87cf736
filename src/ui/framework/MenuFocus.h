// The focus of the keys and pads in the menus: one button at a time, shown by a ring laid over it, moved to
// the nearest button in the direction pressed; pressing it is a click on it. Only a button a touch at its
// centre would reach can have the focus, so buttons under a dialog, hidden or scrolled away are passed
// over, and the focus goes when its button can no longer be reached.
#pragma once

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"

namespace lumatrek {

class MenuFocus {
public:
    static constexpr const char* RingPath = "Panel/FocusRing";

    // Towards `direction` (screen pixels, y down) from the focused button; with none focused, the first
    // button in reading order takes the focus.
    void Move(const glm::vec2& direction);
    // Clicks the focused button; false when no button has the focus.
    bool Press();
    // Once a frame: the ring follows its button, or goes with the focus when the button is out of reach.
    void Follow();
    void Clear();
    [[nodiscard]] engine::Button* Focused() const { return focused.Get(); }

private:
    void Focus(engine::Button& button);

    engine::Handle<engine::Button> focused;
    engine::Handle<engine::SceneObject> ring;
};

}  // namespace lumatrek
