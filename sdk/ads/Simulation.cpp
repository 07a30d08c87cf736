/*
 * Turns the "ads." settings into a Simulation value, and turns driver text back into those
 * settings. Reading starts from a default-constructed Simulation, whose field values serve as the
 * fallbacks, so the defaults live only in the struct. Writing goes through the shared
 * SetSimulatedValue with the key table below. Both directions and the JSON form use the same
 * outcome names.
 */
#include "sdk/ads/Simulation.h"

#include <array>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "sdk/simulation/SimulatedSettings.h"

namespace sdk::ads {

namespace {

// Indexed by the value of Outcome, so the order must follow the enum: "closeEarly" at index 1 is
// Outcome::CloseEarly. Reordering one without the other would swap outcomes silently.
constexpr std::array<std::string_view, 3> outcomeNames = {"reward", "closeEarly", "error"};

std::optional<Outcome> ParseOutcome(std::string_view text) {
    for (size_t i = 0; i < outcomeNames.size(); ++i) {
        if (outcomeNames[i] == text) return static_cast<Outcome>(i);
    }
    return std::nullopt;
}

// The names the driver may set. Each must equal the part after "ads." that Read asks for; a
// setting missing here can still be read but is refused by SetSimulationValue.
constexpr std::array<SimulatedKey, 7> keys = {{{"sdkStart", SettingKind::Flag},
                                               {"fill", SettingKind::Flag},
                                               {"loadDelaySeconds", SettingKind::Seconds},
                                               {"outcome", SettingKind::Choice, outcomeNames},
                                               {"videoSeconds", SettingKind::Seconds},
                                               {"splashSeconds", SettingKind::Seconds},
                                               {"closeEarlySeconds", SettingKind::Seconds}}};

std::string SettingKey(std::string_view name) {
    return "ads." + std::string(name);
}

// Seconds are never negative; a bad value keeps the default and says so.
float ReadSeconds(const engine::Settings& settings, engine::Log& log, std::string_view name, float fallback) {
    const float value = settings.GetFloat(SettingKey(name), fallback);
    if (value >= 0.0f) return value;
    log.Error("the advert setting is negative, using its default: " + SettingKey(name));
    return fallback;
}

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
    return outcomeNames[static_cast<size_t>(outcome)];
}

Simulation Simulation::Read(const engine::Settings& settings, engine::Log& log) {
    Simulation simulation;
    simulation.sdkStart = settings.GetBool("ads.sdkStart", simulation.sdkStart);
    simulation.fill = settings.GetBool("ads.fill", simulation.fill);
    simulation.loadDelaySeconds = ReadSeconds(settings, log, "loadDelaySeconds", simulation.loadDelaySeconds);
    simulation.videoSeconds = ReadSeconds(settings, log, "videoSeconds", simulation.videoSeconds);
    simulation.splashSeconds = ReadSeconds(settings, log, "splashSeconds", simulation.splashSeconds);
    simulation.closeEarlySeconds =
        ReadSeconds(settings, log, "closeEarlySeconds", simulation.closeEarlySeconds);
    // The default's name is the fallback, so an absent setting parses back to the default outcome.
    // Matching is exact: "Reward" is logged as an error and leaves Outcome::Reward in place.
    const std::string outcome = settings.GetString("ads.outcome", OutcomeName(simulation.outcome));
    if (const std::optional<Outcome> parsed = ParseOutcome(outcome)) {
        simulation.outcome = *parsed;
    } else {
        log.Error("the advert outcome is not one of reward, closeEarly, error: " + outcome);
    }
    return simulation;
}

nlohmann::json Simulation::ToJson() const {
    return {{"sdkStart", sdkStart},
            {"fill", fill},
            {"loadDelaySeconds", loadDelaySeconds},
            {"outcome", OutcomeName(outcome)},
            {"videoSeconds", videoSeconds},
            {"splashSeconds", splashSeconds},
            {"closeEarlySeconds", closeEarlySeconds}};
}

engine::Result<void> SetSimulationValue(engine::Settings& settings, std::string_view name,
                                        std::string_view text) {
    // "ads." completes the settings key and "advert" appears in the message for an unknown name.
    return SetSimulatedValue(settings, {"ads.", "advert", keys}, name, text);
}

}  // namespace sdk::ads
