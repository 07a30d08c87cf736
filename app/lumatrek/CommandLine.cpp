#include "app/lumatrek/CommandLine.h"

#include "engine/driver/DriverArguments.h"
#include "engine/text/ParseNumber.h"

namespace lumatrek {

const char* UsageText() {
    return "usage: lumatrek [--headless [--render]] [--script FILE | --driver] [--settings FILE] [--data "
           "DIR]\n"
           "                [--fps N] [--seed N] [--screen WxH] [--seconds S] [--set KEY=VALUE]...\n"
           "       lumatrek --add-song FILE.mp3 [--name TEXT] [--settings FILE] [--data DIR]\n"
           "       lumatrek --remove-song ID [--settings FILE] [--data DIR]\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--render") {
            line.render = true;
        } else if (option == "--driver") {
            line.driver = true;
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--script" || option == "--settings" || option == "--data" ||
                   option == "--add-song" || option == "--name") {
            const std::string* text = value();
            if (text == nullptr) return std::nullopt;
            // An empty path would quietly mean the default (for --data the player's own folder).
            if (text->empty() && option != "--name") {
                error = option + " needs a path, not an empty text";
                return std::nullopt;
            }
            (option == "--script"     ? line.scriptFile
             : option == "--settings" ? line.settingsFile
             : option == "--data"     ? line.dataFolder
             : option == "--add-song" ? line.addSong
                                      : line.songName) = *text;
        } else if (option == "--remove-song") {
            const std::string* text = value();
            if (text == nullptr) return std::nullopt;
            const std::optional<int> id = engine::ParseNumber<int>(*text);
            if (!id) {
                error = "--remove-song takes a song id, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.removeSong = *id;
        } else if (option == "--fps") {
            const std::string* text = value();
            if (text == nullptr) return std::nullopt;
            const std::optional<int> fps = engine::ParseNumberInRange<int>(*text, minFps, maxFps);
            if (!fps) {
                error = "--fps takes a whole number from 1 to 1000, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.fps = *fps;
        } else if (option == "--seed") {
            const std::string* text = value();
            if (text == nullptr) return std::nullopt;
            const std::optional<unsigned long long> seed = engine::ParseNumber<unsigned long long>(*text);
            if (!seed) {
                error = "--seed takes a whole number, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.seed = *seed;
        } else if (option == "--screen") {
            const std::string* text = value();
            if (text == nullptr) return std::nullopt;
            const size_t x = text->find('x');
            const std::string_view whole = *text;
            const std::optional<int> width = engine::ParseNumber<int>(whole.substr(0, x));
            const std::optional<int> height =
                x == std::string::npos ? std::nullopt : engine::ParseNumber<int>(whole.substr(x + 1));
            if (!width || !height || *width <= 0 || *height <= 0) {
                error = "--screen takes WIDTHxHEIGHT in pixels, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.screenWidth = *width;
            line.screenHeight = *height;
        } else if (option == "--set") {
            const std::string* text = value();
            if (text == nullptr) return std::nullopt;
            const size_t equals = text->find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--set takes KEY=VALUE, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.overrides.emplace_back(text->substr(0, equals), text->substr(equals + 1));
        } else if (option == "--seconds") {
            const std::string* text = value();
            if (text == nullptr) return std::nullopt;
            const std::optional<double> seconds =
                engine::ParseNumberInRange<double>(*text, 0.0, engine::maxRunSeconds);
            if (!seconds) {
                error = "--seconds takes a number of seconds from 0 to 86400, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.seconds = *seconds;
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    if (line.driver && !line.scriptFile.empty()) {
        error = "--script and --driver exclude each other";
        return std::nullopt;
    }
    if (!line.songName.empty() && line.addSong.empty()) {
        error = "--name goes with --add-song";
        return std::nullopt;
    }
    if (!line.addSong.empty() && line.removeSong) {
        error = "--add-song and --remove-song exclude each other";
        return std::nullopt;
    }
    return line;
}

}  // namespace lumatrek
