// Driver command "tables": how many records each of the five configuration tables holds, under "tables";
// fails, naming the missing tables, until all five have arrived.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"
#include "src/config/ConfigData.h"
#include "src/config/ConfigManager.h"
#include "src/config/TableRecords.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

// Adds the sheet name of T to the list unless its table is loaded. Exists() is asked first, so
// Instance() is not reached before there is a manager.
template <class T>
void NoteMissing(std::string& missing) {
    if (ConfigManager::Exists() && ConfigManager::Instance().Find<T>() != nullptr) return;
    // The separator goes in front of every name but the first, so two calls give "A" and then "A,
    // B".
    missing += (missing.empty() ? "" : ", ") + std::string(T::excelInfo.Sheet);
}

void RegisterTablesCommands(engine::ScriptDriver& driver, engine::Engine&) {
    driver.Register("tables", [](const std::vector<std::string>& arguments) -> Answer {
        if (!arguments.empty()) return engine::Failure("tables takes no arguments");
        std::string missing;
        ForEachTableRecord([&]<class Record>() { NoteMissing<Record>(missing); });
        // ConfigData is a separate condition from the tables found above: while it does not exist
        // the command fails even with an empty list, and the message then says "all".
        if (!missing.empty() || !ConfigData::Exists()) {
            return engine::Failure("the tables have not arrived: " + (missing.empty() ? "all" : missing));
        }
        const ConfigData& tables = ConfigData::Instance();
        return nlohmann::json{{"tables",
                               {{"song", tables.SongDataArr().size()},
                                {"player", tables.PlayerDataArr().size()},
                                {"scene", tables.SceneArr().size()},
                                {"color", tables.ColorArr().size()},
                                {"language", tables.LanguageArr().size()}}}};
    });
}

// Initialising this constant hands the function over for registration; nothing here calls it
// directly.
const bool registered = AddDriverExtension(&RegisterTablesCommands);

}  // namespace

}  // namespace lumatrek
