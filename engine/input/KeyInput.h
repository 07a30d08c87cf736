// The keyboard as the game sees it: which keys are held and which went down in this frame tick. Keys are
// named by plain text ("Space", "F1", "A"), so a backend maps its own codes to names once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Clock;

class KeyInput {
public:
    explicit KeyInput(const Clock& clock) : clock(clock) {}

    void Press(std::string_view key);
    void Release(std::string_view key);
    [[nodiscard]] bool IsHeld(std::string_view key) const;
    // True during the first frame tick that sees the press (a press between ticks belongs to the next one).
    [[nodiscard]] bool PressedThisFrame(std::string_view key) const;

private:
    struct KeyState {
        bool held = false;
        int64_t pressFrame = -1;
    };
    const Clock& clock;
    std::map<std::string, KeyState, std::less<>> keys;
};

}  // namespace engine
