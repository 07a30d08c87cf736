// Driver command "store [KEY=VALUE ...]": changes how the simulated store SDK behaves from now on
// (presetAccount, accountQueryFails, loginOverlay, loginOutcome, complianceCode, answerDelaySeconds), all or
// nothing, and answers with the values in force under "store", the SDK's state under "sdk" and whether the
// loading screen has finished under "GameStart". "store report CODE" has the compliance service deliver a
// verdict now, as its play-time rules do while the game runs.
#include <string>
#include <utility>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/text/ParseNumber.h"
#include "sdk/store/Simulation.h"
#include "sdk/store/StoreHost.h"
#include "src/ui/framework/PanelLogics.h"

namespace lumatrek {

namespace {

constexpr const char* usage = "usage: store [KEY=VALUE ...] | store report CODE";

std::pair<std::string, std::string> SplitAssignment(const std::string& argument) {
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        throw engine::DriverError(std::string(usage) + ", not \"" + argument + "\"");
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

void Report(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) throw engine::DriverError(usage);
    const std::optional<int> code = engine::ParseNumber<int>(arguments[1]);
    if (!code || *code < 0)
        throw engine::DriverError("the verdict must be a whole number, not \"" + arguments[1] + "\"");
    sdk::store::StoreHost* host = sdk::store::StoreHost::Find();
    if (host == nullptr) throw engine::DriverError("the store SDK has not been used yet");
    host->ReportCompliance(*code);
}

void RegisterStoreCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("store", [&engine](const std::vector<std::string>& arguments) {
        engine::Settings& settings = engine.GetSettings();
        if (!arguments.empty() && arguments[0] == "report") {
            Report(arguments);
        } else {
            // Tried on a copy first, so a bad value anywhere changes nothing.
            engine::Settings trial = settings;
            for (const std::string& argument : arguments) {
                const auto [key, value] = SplitAssignment(argument);
                if (const engine::Result<void> set = sdk::store::SetSimulationValue(trial, key, value); !set)
                    throw engine::DriverError(set.Error());
            }
            settings = std::move(trial);
        }
        nlohmann::json sdkState = nlohmann::json::object();
        if (const sdk::store::StoreHost* host = sdk::store::StoreHost::Find()) host->Describe(sdkState);
        return nlohmann::json{{"store", sdk::store::Simulation::Read(settings, engine.GetLog()).ToJson()},
                              {"sdk", std::move(sdkState)},
                              {"GameStart", LoadingLogic::GameStart()}};
    });
}

const bool registered = AddDriverExtension(&RegisterStoreCommands);

}  // namespace

}  // namespace lumatrek
