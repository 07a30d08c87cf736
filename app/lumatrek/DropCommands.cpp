// Driver commands of the window's file drops and typed text, as the desktop backend would hand them in:
// drop FILE (a file dropped on the window), type TEXT (typed into the focused field), erase [N] (the erase
// key N times), enter (submits the focused field). The next frame tick sees them.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

// The driver splits a line at spaces: the words are put back together with one space each.
std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

void RegisterDropCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("drop", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.empty()) return engine::Failure("usage: drop FILE");
        const std::string file = Joined(arguments);
        engine.Drops().Drop(std::filesystem::u8path(file));
        return nlohmann::json{{"dropped", file}};
    });
    driver.Register("type", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.empty()) return engine::Failure("usage: type TEXT");
        const std::string text = Joined(arguments);
        engine.TextEntry().Type(text);
        return nlohmann::json{{"typed", text}, {"focused", engine.TextEntry().IsOpen()}};
    });
    driver.Register("erase", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() > 1) return engine::Failure("usage: erase [N]");
        const engine::Result<int> count =
            arguments.empty() ? engine::Result<int>(1)
                              : engine::ParseIntArgument(arguments[0], "the number of erases");
        if (!count) return engine::Failure(count.Error());
        if (count.Value() < 1)
            return engine::Failure("erase takes at least one character, not " + arguments[0]);
        for (int i = 0; i < count.Value(); ++i) engine.TextEntry().Erase();
        return nlohmann::json{{"erased", count.Value()}, {"focused", engine.TextEntry().IsOpen()}};
    });
    driver.Register("enter", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (!arguments.empty()) return engine::Failure("usage: enter");
        engine.TextEntry().Submit();
        return nlohmann::json{{"focused", engine.TextEntry().IsOpen()}};
    });
}

const bool registered = AddDriverExtension(&RegisterDropCommands);

}  // namespace

}  // namespace lumatrek
