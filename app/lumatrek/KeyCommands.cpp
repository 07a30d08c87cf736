// Driver command of the keyboard: key NAME taps the key named NAME ("F1", "Space"), pressed and let go
// before the next frame tick, which sees it go down.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

void RegisterKeyCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("key", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() != 1 || arguments[0].empty()) return engine::Failure("usage: key NAME");
        engine.Keys().Press(arguments[0]);
        engine.Keys().Release(arguments[0]);
        return nlohmann::json{{"key", arguments[0]}};
    });
}

const bool registered = AddDriverExtension(&RegisterKeyCommands);

}  // namespace

}  // namespace lumatrek
