// The command line of a small tool, read the GNU way (getopt_long): options may stand anywhere, "--"
// ends them, "--help" prints the tool's usage, and an option the tool does not know is refused rather
// than taken for a file name.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct ToolOption {
    const char* name;  // without the leading "--"
    bool takesValue;
};

struct ToolArguments {
    // The options given, by name, with their values (empty for a switch); the last one given wins.
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> operands;
};

// What a tool's command line may hold: its options, and from `least` to `most` operands.
struct ToolCommandLine {
    const char* tool;
    const char* usage;
    std::span<const ToolOption> options;
    size_t least;
    size_t most;
};

// The parsed line, or nothing with `exitCode` set after what was printed: 0 after --help (the usage on
// standard output), 2 after a bad option or a wrong number of operands (the usage on standard error).
[[nodiscard]] std::optional<ToolArguments> ParseToolArguments(int argc, char** argv,
                                                              const ToolCommandLine& line, int& exitCode);

}  // namespace engine
