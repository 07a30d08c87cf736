// Driver command "ads [KEY=VALUE ...]": changes how the simulated ad SDK behaves from now on (fill, outcome,
// loadDelaySeconds, videoSeconds, splashSeconds, closeEarlySeconds, sdkStart), all or nothing, and answers
// with the values in force under "ads", the SDK's state under "sdk" and the ad manager's under "manager".
#include <string>
#include <utility>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "sdk/ads/AdsHost.h"
#include "sdk/ads/Simulation.h"
#include "src/services/ADManager.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

engine::Result<std::pair<std::string, std::string>> SplitAssignment(const std::string& argument) {
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        return engine::Failure("usage: ads [KEY=VALUE ...], not \"" + argument + "\"");
    return std::pair(argument.substr(0, equals), argument.substr(equals + 1));
}

nlohmann::json Describe(const engine::Component* component) {
    nlohmann::json summary = nlohmann::json::object();
    if (component != nullptr) component->Describe(summary);
    return summary;
}

void RegisterAdsCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("ads", [&engine](const std::vector<std::string>& arguments) -> Answer {
        engine::Settings& settings = engine.GetSettings();
        // Tried on a copy first, so a bad value anywhere changes nothing.
        engine::Settings trial = settings;
        for (const std::string& argument : arguments) {
            const engine::Result<std::pair<std::string, std::string>> assignment = SplitAssignment(argument);
            if (!assignment) return engine::Failure(assignment.Error());
            const auto& [key, value] = assignment.Value();
            if (const engine::Result<void> set = sdk::ads::SetSimulationValue(trial, key, value); !set)
                return engine::Failure(set.Error());
        }
        settings = std::move(trial);
        return nlohmann::json{{"ads", sdk::ads::Simulation::Read(settings, engine.GetLog()).ToJson()},
                              {"sdk", Describe(sdk::ads::AdsHost::Find())},
                              {"manager", Describe(ADManager::Instance())}};
    });
}

const bool registered = AddDriverExtension(&RegisterAdsCommands);

}  // namespace

}  // namespace lumatrek
