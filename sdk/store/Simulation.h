// How the store stand-in behaves, read from the "store" settings each time it decides, so that a running
// game (the driver's "store" command) can switch between a signed-in device, failing logins and every
// compliance verdict.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace engine {
class Settings;
class Log;
}  // namespace engine

namespace sdk::store {

// How a login ends once the player has confirmed it (or at once without the login overlay).
enum class LoginOutcome { Success, Cancelled, Error };

struct Simulation {
    // The device's store app is already signed in: with no account remembered, the current-account query
    // finds one (and remembers it), so a first launch needs no login.
    bool presetAccount = true;
    // Every current-account query fails, as without a network.
    bool accountQueryFails = false;
    // A login draws the store's login overlay and waits for the player; otherwise it answers by itself.
    bool loginOverlay = true;
    LoginOutcome loginOutcome = LoginOutcome::Success;
    // The verdict of every compliance start.
    int complianceCode = 500;
    // Real seconds from a call to its answer.
    float answerDelaySeconds = 0.3f;

    // The current values; a malformed one is logged and its default used.
    [[nodiscard]] static Simulation Read(const engine::Settings& settings, engine::Log& log);
    [[nodiscard]] nlohmann::json ToJson() const;
};

[[nodiscard]] std::string_view LoginOutcomeName(LoginOutcome outcome);

// Sets one simulation value ("loginOutcome", "complianceCode", ...) from text, as the settings file would;
// an unknown key or a value of the wrong kind is refused with a clear text and changes nothing.
[[nodiscard]] engine::Result<void> SetSimulationValue(engine::Settings& settings, std::string_view key,
                                                      std::string_view text);

}  // namespace sdk::store
