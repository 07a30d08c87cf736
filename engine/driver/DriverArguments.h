// The readers of a driver command's arguments: each gives the value or a failure that names the argument
// and what it takes, which the command answers with.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace engine {

// The longest stretch of game time one command (or a demo run) may ask for: a day. Anything longer is a
// mistake that would only look like a hang.
inline constexpr double maxRunSeconds = 24.0 * 60.0 * 60.0;

// Fails with "usage: " and `usage` unless there are from `least` to `most` arguments.
[[nodiscard]] Result<void> ExpectArguments(const std::vector<std::string>& arguments, size_t least,
                                           size_t most, const char* usage);
[[nodiscard]] Result<int> ParseIntArgument(const std::string& text, const char* what);
// A finite number from `lowest` to `highest`.
[[nodiscard]] Result<double> ParseNumberArgument(const std::string& text, const char* what, double lowest,
                                                 double highest);
// Seconds from 0 to maxRunSeconds.
[[nodiscard]] Result<double> ParseSecondsArgument(const std::string& text, const char* what);

}  // namespace engine
