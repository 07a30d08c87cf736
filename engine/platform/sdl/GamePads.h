// Game controllers on the desktop (SDL's game controller API): pads are opened as they are plugged in and
// their buttons, d-pad and left stick become held keys of the engine's keyboard, named "PadA", "PadB",
// "PadStart", "PadUp"... for buttons and the d-pad and "StickLeft", "StickRight", "StickUp", "StickDown"
// for the stick pushed past its dead zone. The game reads them as it reads any key.
#pragma once

#include <map>
#include <string_view>

#include "engine/Result.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class KeyInput;

class GamePads {
public:
    GamePads() = default;
    // Closes the pads and, when it was started here, SDL's controller part.
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Starts SDL's controller part, so pads plugged in (or already there) are opened as they come; without
    // it no pad is opened, though pad events still count.
    [[nodiscard]] Result<void> Start();
    // True when `event` was a pad's (it then goes no further).
    bool Handle(const SDL_Event& event, KeyInput& keys);

    // A stick pushed past this share of its travel holds its direction's key; back under the release
    // share lets it go, so a stick resting near the edge does not chatter.
    static constexpr double pushShare = 0.5;
    static constexpr double releaseShare = 0.35;

private:
    void Stick(int axis, int value, KeyInput& keys);

    bool started = false;
    std::map<int, _SDL_GameController*> pads;
};

}  // namespace engine
