#include "sdk/store/Simulation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/text/ParseNumber.h"

namespace sdk::store {

namespace {

constexpr std::array<std::string_view, 3> outcomeNames = {"success", "cancelled", "error"};

std::optional<LoginOutcome> ParseOutcome(std::string_view text) {
    for (size_t i = 0; i < outcomeNames.size(); ++i) {
        if (outcomeNames[i] == text) return static_cast<LoginOutcome>(i);
    }
    return std::nullopt;
}

enum class ValueKind { Flag, Seconds, OutcomeName, Code };

struct Key {
    std::string_view name;
    ValueKind kind;
};

constexpr std::array<Key, 6> keys = {{{"presetAccount", ValueKind::Flag},
                                      {"accountQueryFails", ValueKind::Flag},
                                      {"loginOverlay", ValueKind::Flag},
                                      {"loginOutcome", ValueKind::OutcomeName},
                                      {"complianceCode", ValueKind::Code},
                                      {"answerDelaySeconds", ValueKind::Seconds}}};

std::string SettingKey(std::string_view name) {
    return "store." + std::string(name);
}

}  // namespace

std::string_view LoginOutcomeName(LoginOutcome outcome) {
    return outcomeNames[static_cast<size_t>(outcome)];
}

Simulation Simulation::Read(const engine::Settings& settings, engine::Log& log) {
    Simulation simulation;
    simulation.presetAccount = settings.GetBool("store.presetAccount", simulation.presetAccount);
    simulation.accountQueryFails = settings.GetBool("store.accountQueryFails", simulation.accountQueryFails);
    simulation.loginOverlay = settings.GetBool("store.loginOverlay", simulation.loginOverlay);
    simulation.complianceCode = settings.GetInt("store.complianceCode", simulation.complianceCode);
    const float delay = settings.GetFloat("store.answerDelaySeconds", simulation.answerDelaySeconds);
    if (delay >= 0.0f) {
        simulation.answerDelaySeconds = delay;
    } else {
        log.Error("the store setting is negative, using its default: store.answerDelaySeconds");
    }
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
    const auto key =
        std::find_if(keys.begin(), keys.end(), [name](const Key& each) { return each.name == name; });
    if (key == keys.end()) {
        std::string known;
        for (const Key& each : keys) known += (known.empty() ? "" : ", ") + std::string(each.name);
        return engine::Failure("unknown store setting \"" + std::string(name) + "\" (known: " + known + ")");
    }
    switch (key->kind) {
        case ValueKind::Flag:
            if (text != "true" && text != "false")
                return engine::Failure(std::string(name) + " must be true or false, not \"" +
                                       std::string(text) + "\"");
            settings.Set(SettingKey(name), text == "true");
            return {};
        case ValueKind::Seconds: {
            const std::optional<float> seconds = engine::ParseNumber<float>(text);
            if (!seconds || *seconds < 0.0f)
                return engine::Failure(std::string(name) + " must be a number of seconds, not \"" +
                                       std::string(text) + "\"");
            settings.Set(SettingKey(name), *seconds);
            return {};
        }
        case ValueKind::OutcomeName:
            if (!ParseOutcome(text))
                return engine::Failure("loginOutcome must be success, cancelled or error, not \"" +
                                       std::string(text) + "\"");
            settings.Set(SettingKey(name), std::string(text));
            return {};
        case ValueKind::Code: {
            const std::optional<int> code = engine::ParseNumber<int>(text);
            if (!code || *code < 0)
                return engine::Failure(std::string(name) + " must be a whole number, not \"" +
                                       std::string(text) + "\"");
            settings.Set(SettingKey(name), *code);
            return {};
        }
    }
    return {};
}

}  // namespace sdk::store
