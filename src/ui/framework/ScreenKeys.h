// The keys and pad buttons of the screens. Escape, Backspace or a pad's B (or back) go back one screen (the
// topmost panel decides what that means; a run pauses), and on the top screen they ask before the game
// ends. The arrows, a pad's d-pad or stick move a visible focus between the buttons of the menus (not while
// a run moves: then they steer), and Space, Enter or a pad's A press the focused button, or, with none
// focused, tap the screen (a run waiting for its tap starts). A touch or the mouse hides the focus.
#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "src/ui/framework/MenuFocus.h"

namespace lumatrek {

class ScreenKeys final : public engine::Component {
public:
    static constexpr std::string_view typeName = "ScreenKeys";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    ScreenKeys() : Component(engine::FrameHook::Frame) {}

    static constexpr std::array<std::string_view, 4> backKeys = {"Escape", "Backspace", "PadB", "PadBack"};
    static constexpr std::array<std::string_view, 4> confirmKeys = {"Return", "Keypad Enter", "Space",
                                                                    "PadA"};
    struct FocusKey {
        std::string_view key;
        glm::vec2 direction;
    };
    static constexpr std::array<FocusKey, 12> focusKeys = {{
        {"Up", {0.0f, -1.0f}},
        {"Down", {0.0f, 1.0f}},
        {"Left", {-1.0f, 0.0f}},
        {"Right", {1.0f, 0.0f}},
        {"PadUp", {0.0f, -1.0f}},
        {"PadDown", {0.0f, 1.0f}},
        {"PadLeft", {-1.0f, 0.0f}},
        {"PadRight", {1.0f, 0.0f}},
        {"StickUp", {0.0f, -1.0f}},
        {"StickDown", {0.0f, 1.0f}},
        {"StickLeft", {-1.0f, 0.0f}},
        {"StickRight", {1.0f, 0.0f}},
    }};

    [[nodiscard]] const MenuFocus& Focus() const { return focus; }

protected:
    void OnFrame() override;

private:
    MenuFocus focus;
};

}  // namespace lumatrek
