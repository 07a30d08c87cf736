// The command line of a small tool, read the GNU way (getopt_long): options may stand anywhere, "--"
// ends them, "--help" prints the tool's usage, and an option the tool does not know is refused rather
// than taken for a file name.
#pragma once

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

// The parsed line, or nothing with `exitCode` set after what was printed: 0 after --help (the usage on
// standard output), 2 after a bad option (what was wrong and the usage on standard error).
[[nodiscard]] std::optional<ToolArguments> ParseToolArguments(int argc, char** argv, const char* tool,
                                                              std::span<const ToolOption> known,
                                                              const char* usage, int& exitCode);

}  // namespace engine
