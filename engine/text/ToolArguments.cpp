/*
 * Turns a tool's option list into a getopt_long table, collects options until the scan ends, then
 * takes the rest as operands and checks their number. Help and errors print the usage, set
 * exitCode and return nothing; a successful parse leaves exitCode untouched.
 */
#include "engine/text/ToolArguments.h"

#include <getopt.h>

#include <cstdio>

namespace engine {

std::optional<ToolArguments> ParseToolArguments(int argc, char** argv, const ToolCommandLine& line,
                                                int& exitCode) {
    const std::span<const ToolOption> known = line.options;
    // getopt_long's own table: the tool's options by their index, then --help.
    std::vector<option> table;
    // Each row has a null flag and value 0, so getopt_long returns 0 for a long option and only
    // index tells which; the rows must keep the order of known.
    for (const ToolOption& each : known)
        table.push_back({each.name, each.takesValue ? required_argument : no_argument, nullptr, 0});
    const int help = static_cast<int>(table.size());
    table.push_back({"help", no_argument, nullptr, 0});
    table.push_back({nullptr, 0, nullptr, 0});

    // Messages of our own wording; a fresh scan even if something parsed before.
    opterr = 0;
    optind = 0;
    ToolArguments parsed;
    int index = -1;
    // The leading colon makes a missing value come back as ':' instead of '?'.
    for (int found; (found = getopt_long(argc, argv, ":h", table.data(), &index)) != -1; index = -1) {
        if (found == 'h' || (found == 0 && index == help)) {
            std::fputs(line.usage, stdout);
            exitCode = 0;
            return std::nullopt;
        }
        if (found == 0) {
            // getopt_long also accepts unambiguous prefixes, so the key is the full name from
            // known, not the text typed.
            parsed.options[known[static_cast<size_t>(index)].name] = optarg != nullptr ? optarg : "";
            continue;
        }
        const char* given = argv[optind - 1];
        if (found == ':') {
            std::fprintf(stderr, "%s: %s needs a value\n", line.tool, given);
        } else {
            std::fprintf(stderr, "%s: unknown option %s\n", line.tool, given);
        }
        std::fputs(line.usage, stderr);
        exitCode = 2;
        return std::nullopt;
    }
    for (int i = optind; i < argc; ++i) parsed.operands.emplace_back(argv[i]);
    if (parsed.operands.size() < line.least || parsed.operands.size() > line.most) {
        std::fputs(line.usage, stderr);
        exitCode = 2;
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine
