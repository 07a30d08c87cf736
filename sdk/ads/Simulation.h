// How the advertising stand-in behaves, read from the "ads" settings each time it decides, so that a
// running game (the driver's "ads" command) can switch between fill, failure and the ways a video ends.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace engine {
class Settings;
class Log;
}  // namespace engine

namespace sdk::ads {

// How a shown video ends when nobody clicks: watched to the end (the reward is granted), closed before the
// end, or broken by a playback error.
enum class Outcome { Reward, CloseEarly, Error };

struct Simulation {
    // Whether starting the SDK succeeds.
    bool sdkStart = true;
    // Whether a load finds an advert; otherwise it fails with "no fill".
    bool fill = true;
    // Real seconds from a load request to its notice.
    float loadDelaySeconds = 0.5f;
    Outcome outcome = Outcome::Reward;
    // Countdown of the videos and of the splash, in real seconds.
    float videoSeconds = 5.0f;
    float splashSeconds = 3.0f;
    // When an early close happens, in real seconds after the video appeared.
    float closeEarlySeconds = 1.5f;

    // The current values; a malformed one is logged and its default used.
    [[nodiscard]] static Simulation Read(const engine::Settings& settings, engine::Log& log);
    [[nodiscard]] nlohmann::json ToJson() const;
};

[[nodiscard]] std::string_view OutcomeName(Outcome outcome);

// Sets one simulation value ("fill", "outcome", ...) from text, as the settings file would; an unknown key
// or a value of the wrong kind is refused with a clear text and changes nothing.
[[nodiscard]] engine::Result<void> SetSimulationValue(engine::Settings& settings, std::string_view key,
                                                      std::string_view text);

}  // namespace sdk::ads
