// The game's command-line options.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Result.h"

namespace lumatrek {

// The frame rates the game runs at, from the command line or the settings.
inline constexpr int minFps = 1;
inline constexpr int maxFps = 1000;

struct CommandLine {
    // No window and no sound card; with --render every frame tick is still drawn, off screen.
    bool headless = false;
    bool render = false;
    // Commands from this file, or from standard input with --driver.
    std::string scriptFile;
    bool driver = false;
    std::string settingsFile;
    std::string dataFolder;
    std::optional<int> fps;
    std::optional<unsigned long long> seed;
    std::optional<int> screenWidth;
    std::optional<int> screenHeight;
    std::optional<double> seconds;
    // --set KEY=VALUE: settings overrides, applied after the settings file (VALUE as JSON, else as text).
    std::vector<std::pair<std::string, std::string>> overrides;
    // --add-song FILE [--name TEXT]: adds the MP3 to the player's songs and exits; --remove-song ID
    // removes one.
    std::string addSong;
    std::string songName;
    std::optional<int> removeSong;
    bool help = false;
    bool version = false;
};

// Parses argv (without the program name); a bad option fails it with what is wrong.
[[nodiscard]] engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] const char* UsageText();
[[nodiscard]] const char* VersionText();

}  // namespace lumatrek
