/*
 * Feeds controller events into the keyboard state as named keys. Handle takes one event at a time:
 * device events open and close pads in a map keyed by SDL's instance id, button events go through
 * the name table, and left stick motion goes to Stick. Keys carry no pad id, so all pads share one
 * set of names. Start must succeed before a device event can open a pad.
 */
#include "engine/platform/sdl/GamePads.h"

#include <SDL2/SDL.h>

#include <array>
#include <utility>

#include "engine/input/KeyInput.h"
#include "engine/platform/sdl/QuietStandardError.h"
#include "engine/platform/sdl/SdlSubsystems.h"

namespace engine {

namespace {

constexpr std::array<std::pair<SDL_GameControllerButton, std::string_view>, 10> buttonNames{{
    {SDL_CONTROLLER_BUTTON_A, "PadA"},
    {SDL_CONTROLLER_BUTTON_B, "PadB"},
    {SDL_CONTROLLER_BUTTON_X, "PadX"},
    {SDL_CONTROLLER_BUTTON_Y, "PadY"},
    {SDL_CONTROLLER_BUTTON_BACK, "PadBack"},
    {SDL_CONTROLLER_BUTTON_START, "PadStart"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "PadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "PadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "PadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "PadRight"},
}};

// The name is empty for a button outside the table; Handle then presses nothing but still claims
// the event.
std::string_view ButtonName(Uint8 button) {
    for (const auto& [code, name] : buttonNames)
        if (code == button) return name;
    return {};
}

constexpr double fullTravel = 32767.0;

}  // namespace

Result<void> GamePads::Start() {
    if (started) return {};
    if (Result<void> begun = QuietlyStartSdlSubsystem(SDL_INIT_GAMECONTROLLER); !begun) return begun;
    started = true;
    return {};
}

GamePads::~GamePads() {
    for (const auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    if (started) StopSdlSubsystem(SDL_INIT_GAMECONTROLLER);
}

// Both directions are checked on every motion, so a flick across the centre releases the old key
// in the same event. Between the two shares nothing changes: 16384 gives 0.50002 and presses,
// 13107 gives 0.4 and keeps a held key, 11468 gives 0.34998 and releases it.
void GamePads::Stick(int axis, int value, KeyInput& keys) {
    const char* negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? "StickLeft" : "StickUp";
    const char* positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? "StickRight" : "StickDown";
    const double share = value / fullTravel;
    for (const auto& [key, along] : {std::pair{negative, -share}, std::pair{positive, share}}) {
        if (along >= pushShare) {
            keys.Press(key);
        } else if (along < releaseShare && keys.IsHeld(key)) {
            keys.Release(key);
        }
    }
}

bool GamePads::Handle(const SDL_Event& event, KeyInput& keys) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Only a started controller part opens pads; the event names the device's index.
            if (started) {
                if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which); pad != nullptr) {
                    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                    // SDL returns an already open pad with its reference count raised, so closing
                    // it here drops only the extra reference.
                    if (pads.contains(id)) {
                        SDL_GameControllerClose(pad);
                    } else {
                        pads[id] = pad;
                    }
                }
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is the instance id, not the device index as in the added event.
            if (const auto found = pads.find(event.cdevice.which); found != pads.end()) {
                SDL_GameControllerClose(found->second);
                pads.erase(found);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::string_view name = ButtonName(event.cbutton.button); !name.empty()) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                    keys.Press(name);
                } else {
                    keys.Release(name);
                }
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Stick(event.caxis.axis, event.caxis.value, keys);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
