/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, then checks the
 * combinations that no option can judge by itself. The first problem ends the parse with a Failure
 * whose message is meant for the player. Nothing is printed and no file is opened here, so a wrong
 * path only shows once the session uses it. Options left out keep the struct's defaults, and the
 * empty optionals let GameSession tell "not given" from a value such as 0 and fall back to the
 * settings.
 */
#include "app/lumatrek/CommandLine.h"

#include "engine/driver/DriverArguments.h"
#include "engine/text/ParseNumber.h"

namespace lumatrek {

// The numbers in this text are typed in, not derived: "1 to 1000" repeats minFps and maxFps, and
// "default 90" repeats the fallback for engine.fps in GameSession::Configure. A change there has
// to be made here by hand as well.
const char* UsageText() {
    return "usage: lumatrek [--headless [--render]] [--script FILE | --driver] [--settings FILE] [--data "
           "DIR]\n"
           "                [--fps N] [--seed N] [--screen WxH] [--seconds S] [--set KEY=VALUE]...\n"
           "       lumatrek --add-song FILE.mp3 [--name TEXT] [--settings FILE] [--data DIR]\n"
           "       lumatrek --remove-song ID [--settings FILE] [--data DIR]\n"
           "       lumatrek --help | --version\n"
           "\n"
           "Without options the game opens in a window with sound and plays in real time.\n"
           "\n"
           "  --headless          no window and no sound card; frame ticks at a fixed rate\n"
           "  --render            with --headless, still draw every frame tick off screen (for screenshots)\n"
           "  --script FILE       run the driver's commands from FILE, one JSON answer a line\n"
           "  --driver            run the driver's commands from standard input\n"
           "  --settings FILE     the settings file (default: the one shipped with the game)\n"
           "  --data DIR          the player's data folder (save, song cache, added songs) instead of\n"
           "                      $XDG_DATA_HOME/lumatrek; the player's own settings and log file are then\n"
           "                      not used\n"
           "  --fps N             fixed frame ticks a second, 1 to 1000 (default 90)\n"
           "  --seed N            the seed of the game's random numbers\n"
           "  --screen WxH        the window's or the off-screen picture's size in pixels\n"
           "  --seconds S         close after S seconds (headless without a script: play S seconds)\n"
           "  --set KEY=VALUE     override one setting of the settings file (VALUE as JSON, else as text)\n"
           "  --add-song FILE     add an MP3 to the player's songs, print its id and exit\n"
           "  --name TEXT         with --add-song, the song's name (default: its title tag or file name)\n"
           "  --remove-song ID    remove one of the player's added songs and exit\n"
           "  --help, -h          print this text and exit\n"
           "  --version           print the game's version and exit\n"
           "\n"
           "Files: settings the player changes in $XDG_CONFIG_HOME/lumatrek/settings.jsonc, the log in\n"
           "$XDG_STATE_HOME/lumatrek/lumatrek.log, the data in $XDG_DATA_HOME/lumatrek/.\n";
}

const char* VersionText() {
    // LUMATREK_VERSION has to be a macro for a string literal, because the compiler joins it with
    // the literals on both sides.
    return "lumatrek " LUMATREK_VERSION "\n";
}

// An option given twice keeps its last value, except --set, which gathers every pair in order.
// --help and --version only set a flag and do not end the parse, so a bad option after them still
// fails.
engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the argument after the option and moves `i` onto it, so the loop's own step then
        // skips it; call it once per option. The argument is taken as it stands, even when it
        // looks like an option: "--script --driver" gives a script file named "--driver" and
        // leaves `driver` false.
        const auto value = [&]() -> engine::Result<std::string> {
            if (i + 1 >= arguments.size()) return engine::Failure(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--render") {
            line.render = true;
        } else if (option == "--driver") {
            line.driver = true;
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--version") {
            line.version = true;
        } else if (option == "--script" || option == "--settings" || option == "--data" ||
                   option == "--add-song" || option == "--name") {
            const engine::Result<std::string> text = value();
            if (!text) return engine::Failure(text.Error());
            // An empty path would quietly mean the default (for --data the player's own folder).
            if (text.Value().empty() && option != "--name")
                return engine::Failure(option + " needs a path, not an empty text");
            (option == "--script"     ? line.scriptFile
             : option == "--settings" ? line.settingsFile
             : option == "--data"     ? line.dataFolder
             : option == "--add-song" ? line.addSong
                                      : line.songName) = text.Value();
        } else if (option == "--remove-song") {
            const engine::Result<std::string> text = value();
            if (!text) return engine::Failure(text.Error());
            const std::optional<int> id = engine::ParseNumber<int>(text.Value());
            if (!id) return engine::Failure("--remove-song takes a song id, not \"" + text.Value() + "\"");
            // The filled optional marks the request, so an id of 0 still counts as given. Whether
            // a song has this id is left to the song library.
            line.removeSong = *id;
        } else if (option == "--fps") {
            const engine::Result<std::string> text = value();
            if (!text) return engine::Failure(text.Error());
            // The bounds come from the header, but the message below spells them out, so both must
            // change together.
            const std::optional<int> fps = engine::ParseNumberInRange<int>(text.Value(), minFps, maxFps);
            if (!fps)
                return engine::Failure("--fps takes a whole number from 1 to 1000, not \"" + text.Value() +
                                       "\"");
            line.fps = *fps;
        } else if (option == "--seed") {
            const engine::Result<std::string> text = value();
            if (!text) return engine::Failure(text.Error());
            // Wider than the int that the engine.seed setting is read as, so the command line can
            // give seeds the settings cannot.
            const std::optional<unsigned long long> seed =
                engine::ParseNumber<unsigned long long>(text.Value());
            if (!seed) return engine::Failure("--seed takes a whole number, not \"" + text.Value() + "\"");
            line.seed = *seed;
        } else if (option == "--screen") {
            const engine::Result<std::string> text = value();
            if (!text) return engine::Failure(text.Error());
            // For "1080x1920" the 'x' is at 4, so the width is read from "1080" and the height
            // from the text after it, "1920".
            const size_t x = text.Value().find('x');
            const std::string_view whole = text.Value();
            const std::optional<int> width = engine::ParseNumber<int>(whole.substr(0, x));
            // Without an 'x' the position is npos, and npos + 1 wraps round to 0: a plain "1080"
            // would then be read as the height too and pass as a square screen.
            const std::optional<int> height =
                x == std::string::npos ? std::nullopt : engine::ParseNumber<int>(whole.substr(x + 1));
            // The emptiness tests come first because reading an empty optional is undefined. Width
            // and height are stored together or not at all, and DesktopFrontEnd::Start relies on
            // that.
            if (!width || !height || *width <= 0 || *height <= 0)
                return engine::Failure("--screen takes WIDTHxHEIGHT in pixels, not \"" + text.Value() + "\"");
            line.screenWidth = *width;
            line.screenHeight = *height;
        } else if (option == "--set") {
            const engine::Result<std::string> text = value();
            if (!text) return engine::Failure(text.Error());
            // Only the first '=' splits, so the value may hold more of them: "a=b=c" gives key "a"
            // and value "b=c". "a=" is accepted with an empty value, while "=5" has no key and
            // fails.
            const size_t equals = text.Value().find('=');
            if (equals == std::string::npos || equals == 0)
                return engine::Failure("--set takes KEY=VALUE, not \"" + text.Value() + "\"");
            line.overrides.emplace_back(text.Value().substr(0, equals), text.Value().substr(equals + 1));
        } else if (option == "--seconds") {
            const engine::Result<std::string> text = value();
            if (!text) return engine::Failure(text.Error());
            // 0 is a valid length and differs from leaving the option out.
            const std::optional<double> seconds =
                engine::ParseNumberInRange<double>(text.Value(), 0.0, engine::maxRunSeconds);
            if (!seconds)
                return engine::Failure("--seconds takes a number of seconds from 0 to 86400, not \"" +
                                       text.Value() + "\"");
            line.seconds = *seconds;
        } else {
            // A word that belongs to no option, such as a bare file name, ends here too.
            return engine::Failure("unknown option " + option);
        }
    }
    // These checks wait until all arguments are read, so the order in which the options were typed
    // makes no difference.
    if (line.driver && !line.scriptFile.empty())
        return engine::Failure("--script and --driver exclude each other");
    // Empty text stands for "not given" here, so --name "" passes even without --add-song.
    if (!line.songName.empty() && line.addSong.empty()) return engine::Failure("--name goes with --add-song");
    if (!line.addSong.empty() && line.removeSong)
        return engine::Failure("--add-song and --remove-song exclude each other");
    return line;
}

}  // namespace lumatrek
