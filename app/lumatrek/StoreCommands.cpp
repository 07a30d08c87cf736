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

using Answer = engine::ScriptDriver::Answer;

constexpr const char* usage = "usage: store [KEY=VALUE ...] | store report CODE";

engine::Result<std::pair<std::string, std::string>> SplitAssignment(const std::string& argument) {
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        return engine::Failure(std::string(usage) + ", not \"" + argument + "\"");
    return std::pair(argument.substr(0, equals), argument.substr(equals + 1));
}

engine::Result<void> Report(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return engine::Failure(usage);
    const std::optional<int> code = engine::ParseNumber<int>(arguments[1]);
    if (!code || *code < 0)
        return engine::Failure("the verdict must be a whole number, not \"" + arguments[1] + "\"");
    sdk::store::StoreHost* host = sdk::store::StoreHost::Find();
    if (host == nullptr) return engine::Failure("the store SDK has not been used yet");
    host->ReportCompliance(*code);
    return {};
}

void RegisterStoreCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("store", [&engine](const std::vector<std::string>& arguments) -> Answer {
        engine::Settings& settings = engine.GetSettings();
        if (!arguments.empty() && arguments[0] == "report") {
            if (const engine::Result<void> reported = Report(arguments); !reported)
                return engine::Failure(reported.Error());
        } else {
            // Tried on a copy first, so a bad value anywhere changes nothing.
            engine::Settings trial = settings;
            for (const std::string& argument : arguments) {
                const engine::Result<std::pair<std::string, std::string>> assignment =
                    SplitAssignment(argument);
                if (!assignment) return engine::Failure(assignment.Error());
                const auto& [key, value] = assignment.Value();
                if (const engine::Result<void> set = sdk::store::SetSimulationValue(trial, key, value); !set)
                    return engine::Failure(set.Error());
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
