/*
 * Turns the "store." settings into a Simulation value, that value into JSON, and a name with a
 * text into a changed setting. The outcome names serve in all three directions, so a login outcome
 * is spelt the same wherever it is read, printed or set.
 */
#include "sdk/store/Simulation.h"

#include <array>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "sdk/simulation/SimulatedSettings.h"

namespace sdk::store {

namespace {

// The position is the enum value: "cancelled" at index 1 is LoginOutcome::Cancelled. Keep the
// order in step with the enum, as both conversions below cast between index and enumerator.
constexpr std::array<std::string_view, 3> outcomeNames = {"success", "cancelled", "error"};

// The match is exact, including case, so "Cancelled" yields nothing.
std::optional<LoginOutcome> ParseOutcome(std::string_view text) {
    for (size_t i = 0; i < outcomeNames.size(); ++i) {
        if (outcomeNames[i] == text) return static_cast<LoginOutcome>(i);
    }
    return std::nullopt;
}

// The names stand without the "store." prefix, whereas Read spells each key in full. A new setting
// has to be added in both places to be readable and settable.
constexpr std::array<SimulatedKey, 6> keys = {{{"presetAccount", SettingKind::Flag},
                                               {"accountQueryFails", SettingKind::Flag},
                                               {"loginOverlay", SettingKind::Flag},
                                               {"loginOutcome", SettingKind::Choice, outcomeNames},
                                               {"complianceCode", SettingKind::WholeNumber},
                                               {"answerDelaySeconds", SettingKind::Seconds}}};

}  // namespace

std::string_view LoginOutcomeName(LoginOutcome outcome) {
    return outcomeNames[static_cast<size_t>(outcome)];
}

Simulation Simulation::Read(const engine::Settings& settings, engine::Log& log) {
    // The fresh object supplies the fallback for each setting, so the defaults are written only in
    // the struct.
    Simulation simulation;
    simulation.presetAccount = settings.GetBool("store.presetAccount", simulation.presetAccount);
    simulation.accountQueryFails = settings.GetBool("store.accountQueryFails", simulation.accountQueryFails);
    simulation.loginOverlay = settings.GetBool("store.loginOverlay", simulation.loginOverlay);
    simulation.complianceCode = settings.GetInt("store.complianceCode", simulation.complianceCode);
    const float delay = settings.GetFloat("store.answerDelaySeconds", simulation.answerDelaySeconds);
    // Zero is accepted and means no added delay. A NaN also fails this comparison and leaves the
    // default in place.
    if (delay >= 0.0f) {
        simulation.answerDelaySeconds = delay;
    } else {
        log.Error("the store setting is negative, using its default: store.answerDelaySeconds");
    }
    // The default goes in as its name, so an absent setting passes through the same parsing as one
    // that is present.
    const std::string outcome =
        settings.GetString("store.loginOutcome", LoginOutcomeName(simulation.loginOutcome));
    if (const std::optional<LoginOutcome> parsed = ParseOutcome(outcome)) {
        simulation.loginOutcome = *parsed;
    } else {
        log.Error("the login outcome is not one of success, cancelled, error: " + outcome);
    }
    return simulation;
}

nlohmann::json Simulation::ToJson() const {
    return {{"presetAccount", presetAccount},   {"accountQueryFails", accountQueryFails},
            {"loginOverlay", loginOverlay},     {"loginOutcome", LoginOutcomeName(loginOutcome)},
            {"complianceCode", complianceCode}, {"answerDelaySeconds", answerDelaySeconds}};
}

engine::Result<void> SetSimulationValue(engine::Settings& settings, std::string_view name,
                                        std::string_view text) {
    return SetSimulatedValue(settings, {"store.", "store", keys}, name, text);
}

}  // namespace sdk::store
