// The failure of a driver command and the readers of its arguments: each gives the value or fails the
// command with a text that names the argument and what it takes.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by a command handler to fail its command with this text.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest stretch of game time one command (or a demo run) may ask for: a day. Anything longer is a
// mistake that would only look like a hang.
inline constexpr double maxRunSeconds = 24.0 * 60.0 * 60.0;

[[nodiscard]] int ParseIntArgument(const std::string& text, const char* what);
// A finite number from `lowest` to `highest`.
[[nodiscard]] double ParseNumberArgument(const std::string& text, const char* what, double lowest,
                                         double highest);
// Seconds from 0 to maxRunSeconds.
[[nodiscard]] double ParseSecondsArgument(const std::string& text, const char* what);

}  // namespace engine
