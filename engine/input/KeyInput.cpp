/*
 * Stamps a press with a frame number and compares it with the clock later, so no per-tick reset is
 * needed.
 */
#include "engine/input/KeyInput.h"

#include "engine/loop/Clock.h"

namespace engine {

void KeyInput::Press(std::string_view key) {
    auto found = keys.find(key);
    if (found == keys.end()) found = keys.emplace(std::string(key), KeyState{}).first;
    // A key held down is not pressed again by the system's repeats.
    if (found->second.held) return;
    found->second.held = true;
    // The count goes up as a tick begins: a press at count 7 is stamped 8 and seen in tick 8.
    found->second.pressFrame = clock.FrameCount() + 1;
}

void KeyInput::Release(std::string_view key) {
    // pressFrame stays, so a key tapped and released between two ticks still counts as pressed in
    // the next.
    if (const auto found = keys.find(key); found != keys.end()) found->second.held = false;
}

bool KeyInput::IsHeld(std::string_view key) const {
    const auto found = keys.find(key);
    return found != keys.end() && found->second.held;
}

bool KeyInput::PressedThisFrame(std::string_view key) const {
    const auto found = keys.find(key);
    return found != keys.end() && found->second.pressFrame == clock.FrameCount();
}

}  // namespace engine
