// lumatrek-levels CSV_DIR OUT_FILE: builds the level data asset (JSON) from the song analysis tool's
// per-song CSV files. A song with a bad row is reported and left out; the exit status is then 1.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "engine/storage/AtomicFile.h"
#include "engine/text/ToolArguments.h"
#include "src/tools/LevelBuilder.h"

namespace {

constexpr const char* usage =
    "usage: lumatrek-levels CSV_DIR OUT_FILE\n"
    "Builds the level data asset OUT_FILE (JSON) from CSV_DIR/<song id>.csv.\n";

}  // namespace

// Once the arguments parse, the status is 0 only when the asset was written and no song was left
// out. A partial asset is still written but ends in 1, so a calling script must not take 1 to mean
// that OUT_FILE is missing.
int main(int argc, char** argv) {
    int exitCode = 0;
    const std::optional<engine::ToolArguments> arguments =
        engine::ParseToolArguments(argc, argv, {"lumatrek-levels", usage, {}, 2, 2}, exitCode);
    if (!arguments) return exitCode;
    const engine::Engine engine;
    const std::filesystem::path folder = arguments->operands[0];
    const std::filesystem::path output = arguments->operands[1];
    const lumatrek::LevelBuildResult built = lumatrek::BuildLevels(folder);
    // Printed before the empty check, so the reasons still appear when not one song could be
    // built.
    for (const std::string& problem : built.problems) std::cerr << problem << '\n';
    // Returning here leaves the output path untouched, so an asset from an earlier run is not
    // replaced by an empty one.
    if (built.asset.songConfigArr.empty()) {
        std::cerr << "lumatrek-levels: no level could be built from " << folder.string() << '\n';
        return 1;
    }
    // A bare file name has an empty parent path and needs no folder: "levels.json" skips this
    // step, while "out/levels.json" asks for "out".
    if (!output.parent_path().empty()) {
        if (const engine::Result<void> made = engine::CreateFolders(output.parent_path()); !made) {
            std::cerr << "lumatrek-levels: " << made.Error() << '\n';
            return 1;
        }
    }
    if (const engine::Result<void> written =
            engine::WriteFileAtomically(output, engine::ToJson(built.asset).dump() + '\n');
        !written) {
        std::cerr << "lumatrek-levels: " << written.Error() << '\n';
        return 1;
    }
    // Sums the events over the songs that were built: two songs with 120 and 80 entries report
    // 200.
    size_t events = 0;
    for (const lumatrek::SongConfigArr& song : built.asset.songConfigArr) events += song.ConfigArr.size();
    std::cout << "lumatrek-levels: " << built.asset.songConfigArr.size() << " songs, " << events
              << " block events written to " << output.string();
    if (built.songsLeftOut > 0) std::cout << "; " << built.songsLeftOut << " left out";
    std::cout << '\n';
    return built.songsLeftOut == 0 ? 0 : 1;
}
