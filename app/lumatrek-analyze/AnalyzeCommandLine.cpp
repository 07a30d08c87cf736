/*
 * Turns the argument list into an AnalyzeCommandLine in one pass from left to right, then checks
 * the number of folders. Words that are not options are collected on the way, since how many are
 * wanted depends on whether --evaluate occurs anywhere among them. The first bad option ends the
 * parse with a message, which the caller can print above the usage text.
 */
#include "app/lumatrek-analyze/AnalyzeCommandLine.h"

#include "engine/text/ParseNumber.h"

namespace lumatrek {

engine::Result<AnalyzeCommandLine> ParseAnalyzeCommandLine(const std::vector<std::string>& arguments) {
    AnalyzeCommandLine commandLine;
    std::vector<std::string> folders;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone dash counts as a folder, not as an option. After "--" this test holds for each
        // remaining word, so "-- -in -out" gives the folders "-in" and "-out".
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            folders.push_back(argument);
            continue;
        }
        // What follows are folders, even those named like an option.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            commandLine.help = true;
            continue;
        }
        if (argument == "--no-peer-time") {
            commandLine.timePeer = false;
            continue;
        }
        // An option listed here but given no branch below would fall into the last else and be
        // read as a threshold, so add both together.
        const bool takesValue = argument == "--evaluate" || argument == "--settings" ||
                                argument == "--seed" || argument == "--threshold";
        if (!takesValue) return engine::Failure("unknown option " + argument);
        if (i + 1 >= arguments.size()) return engine::Failure(argument + " needs a value");
        // Steps over the value so the loop does not read it again as an option or folder. The
        // value may start with a dash: "--threshold -1" takes "-1", and "--seed --help" fails on
        // the number instead of showing the help. When an option is repeated, the later value
        // replaces the earlier one.
        const std::string& value = arguments[++i];
        if (argument == "--evaluate") {
            commandLine.groundTruthFolder = value;
        } else if (argument == "--settings") {
            commandLine.settingsFile = value;
        } else if (argument == "--seed") {
            const std::optional<unsigned long long> seed = engine::ParseNumber<unsigned long long>(value);
            if (!seed) return engine::Failure("--seed needs a whole number, not " + value);
            commandLine.seed = *seed;
        } else {
            const std::optional<float> threshold = engine::ParseNumber<float>(value);
            if (!threshold) return engine::Failure("--threshold needs a number, not " + value);
            commandLine.onsetThreshold = *threshold;
        }
    }
    // Help needs no folders, so it returns before they are counted. A bad option anywhere in the
    // list still fails the parse, even after --help.
    if (commandLine.help) return commandLine;
    const size_t wanted = commandLine.groundTruthFolder.empty() ? 2 : 1;
    if (folders.size() != wanted)
        return engine::Failure(commandLine.groundTruthFolder.empty()
                                   ? "give a song folder and an output folder"
                                   : "give one song folder with --evaluate");
    commandLine.songFolder = folders[0];
    if (wanted == 2) commandLine.outputFolder = folders[1];
    return commandLine;
}

// The text is a string literal, so callers must not free it. Option names stand both here and in
// the parser and have to be changed together.
const char* AnalyzeUsageText() {
    return "usage: lumatrek-analyze SONG_DIR OUT_DIR [--seed N] [options]\n"
           "       lumatrek-analyze SONG_DIR --evaluate GROUND_TRUTH_DIR [options]\n"
           "Turns every *.mp3 of SONG_DIR into a level file OUT_DIR/<name>.csv (existing ones are kept),\n"
           "or scores the detected onsets of every *.mp3 below SONG_DIR against "
           "GROUND_TRUTH_DIR/<name>.onsets.csv\n"
           "within +-50 ms and the detected tempo against GROUND_TRUTH_DIR/<name>.tempo, beside a peer's "
           "onsets\n"
           "<name>.peer-LABEL.onsets.csv and beats <name>.peer.beats.csv, timing each pass against aubio's "
           "tools.\n"
           "options:\n"
           "  --seed N           seed of the random block choices (default: the settings' engine.seed)\n"
           "  --settings FILE    settings file (default: settings.jsonc beside the program)\n"
           "  --threshold T      onset threshold (default: the settings' analyzer.onsetThreshold)\n"
           "  --no-peer-time     do not time aubio's tools on each song\n"
           "  --                 the words after it are folders, even one that starts with -\n";
}

}  // namespace lumatrek
