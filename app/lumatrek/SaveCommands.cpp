// Driver command "save": the live save record (loaded first, so a first start creates and stores the
// default record) as one JSON object under "save".
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/reflect/JsonFields.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

void RegisterSaveCommands(engine::ScriptDriver& driver, engine::Engine&) {
    driver.Register("save", [](const std::vector<std::string>& arguments) -> Answer {
        if (!arguments.empty()) return engine::Failure("save takes no arguments");
        return nlohmann::json{{"save", engine::ToJson(UserDataManager::Instance().Record())}};
    });
}

const bool registered = AddDriverExtension(&RegisterSaveCommands);

}  // namespace

}  // namespace lumatrek
