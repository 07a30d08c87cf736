// Driver command "language zh|en": switches the game's language as the settings dialog does (stored in the
// save, open panels shown again); without an argument it answers the language shown.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "src/config/ConfigData.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

nlohmann::json Shown() {
    const bool chinese = UserDataManager::Instance().LanguageIndex() == ConfigData::ChineseIndex;
    return nlohmann::json{{"language", chinese ? "zh" : "en"}};
}

void RegisterLanguageCommands(engine::ScriptDriver& driver, engine::Engine& /*engine*/) {
    driver.Register("language", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "zh" && arguments[0] != "en"))
            return engine::Failure("usage: language [zh|en]");
        if (arguments.size() == 1) {
            UIPanelManager::Instance().SetLanguage(arguments[0] == "zh" ? ConfigData::ChineseIndex
                                                                        : ConfigData::EnglishIndex);
        }
        return Shown();
    });
}

const bool registered = AddDriverExtension(&RegisterLanguageCommands);

}  // namespace

}  // namespace lumatrek
