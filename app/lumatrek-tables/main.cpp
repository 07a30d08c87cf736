// lumatrek-tables: makes the enciphered table files of the game from CSV, and shows what a table file holds.
//   lumatrek-tables [--settings FILE] encode --sheet NAME IN.csv OUT.bytes
//   lumatrek-tables [--settings FILE] dump --sheet NAME IN.bytes
// The cipher key and vector come from the settings file (default: settings.jsonc beside the executable).
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/lumatrek-tables/TableSheets.h"
#include "engine/Engine.h"
#include "engine/text/ToolArguments.h"

namespace {

constexpr const char* usage =
    "usage: lumatrek-tables [--settings FILE] encode --sheet NAME IN.csv OUT.bytes\n"
    "       lumatrek-tables [--settings FILE] dump --sheet NAME IN.bytes\n"
    "sheets: song, player, scene, color, language\n";

int Fail(const std::string& text) {
    std::cerr << "lumatrek-tables: " << text << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr engine::ToolOption known[] = {{"settings", true}, {"sheet", true}};
    int exitCode = 0;
    const std::optional<engine::ToolArguments> arguments =
        engine::ParseToolArguments(argc, argv, {"lumatrek-tables", usage, known, 2, 3}, exitCode);
    if (!arguments) return exitCode;
    const std::vector<std::string>& rest = arguments->operands;
    const auto option = [&](const char* name) {
        const auto found = arguments->options.find(name);
        return found != arguments->options.end() ? found->second : std::string();
    };
    const std::string settingsFile = option("settings");
    const std::string sheet = option("sheet");
    const bool encode = !rest.empty() && rest[0] == "encode" && rest.size() == 3;
    const bool dump = !rest.empty() && rest[0] == "dump" && rest.size() == 2;
    if ((!encode && !dump) || sheet.empty()) {
        std::cerr << usage;
        return 2;
    }

    engine::Engine engine;
    engine.GetLog().SetPrinting(true);
    if (const engine::Result<std::string> loaded =
            engine.GetSettings().LoadForStartUp(settingsFile, "lumatrek");
        !loaded)
        return Fail(loaded.Error());
    const engine::Result<void> done = encode ? lumatrek::EncodeSheet(sheet, rest[1], rest[2])
                                             : lumatrek::DumpSheet(sheet, rest[1], std::cout);
    return done ? 0 : Fail(done.Error());
}
