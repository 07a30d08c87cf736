// lumatrek-analyze: the song analysis tool from the command line (levels from songs, or the onset
// detector's score against the synthesiser's true onsets).
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/lumatrek-analyze/AnalyzeCommandLine.h"
#include "app/lumatrek-analyze/Conversion.h"
#include "app/lumatrek-analyze/Evaluation.h"
#include "engine/Engine.h"
#include "src/core/GameRoot.h"
#include "src/tools/AnalyserOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const engine::Result<lumatrek::AnalyzeCommandLine> parsed = lumatrek::ParseAnalyzeCommandLine(arguments);
    // Status 2 stands for a bad command line or settings that do not load; 1 is left to the two
    // modes for songs that fail.
    if (!parsed) {
        std::cerr << "lumatrek-analyze: " << parsed.Error() << '\n' << lumatrek::AnalyzeUsageText();
        return 2;
    }
    const lumatrek::AnalyzeCommandLine& commandLine = parsed.Value();
    // Answered before the settings are loaded, so the help also works when they cannot be read.
    if (commandLine.help) {
        std::cout << lumatrek::AnalyzeUsageText();
        return 0;
    }
    // The conversion loads songs through the game's download service, which lives in a game root.
    const lumatrek::GameRoot root;
    engine::Engine engine;
    engine::Settings& settings = engine.GetSettings();
    if (const engine::Result<std::string> loaded =
            settings.LoadForStartUp(commandLine.settingsFile, "lumatrek");
        !loaded) {
        std::cerr << "lumatrek-analyze: " << loaded.Error() << '\n';
        return 2;
    }
    // The override has to be stored before the options are read from the settings. ConvertSongs is
    // not given the options, so the settings are also how the threshold can reach a conversion.
    if (commandLine.onsetThreshold) settings.Set("analyzer.onsetThreshold", *commandLine.onsetThreshold);
    const lumatrek::AnalyserOptions options = lumatrek::AnalyserOptions::FromSettings(settings);
    // The parser uses the same test to decide how many folders it wants, so outputFolder is filled
    // when this branch is not taken.
    if (!commandLine.groundTruthFolder.empty()) {
        return lumatrek::EvaluateSongs(commandLine.songFolder, commandLine.groundTruthFolder, options,
                                       commandLine.timePeer, std::cout, std::cerr);
    }
    // The command line comes first, then engine.seed, then 1. The evaluation returns before this
    // and uses no seed.
    const uint64_t seed =
        commandLine.seed.value_or(static_cast<unsigned long long>(settings.GetInt("engine.seed", 1)));
    return lumatrek::ConvertSongs(engine, commandLine.songFolder, commandLine.outputFolder, seed);
}
