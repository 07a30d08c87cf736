/*
 * Checks the count of a command's arguments and turns their text into numbers, returning failures
 * instead of throwing them. ParseSecondsArgument is ParseNumberArgument with fixed bounds, so both
 * word their refusals alike.
 */
#include "engine/driver/DriverArguments.h"

#include <optional>

#include "engine/text/ParseNumber.h"

namespace engine {

namespace {

// Trims the six decimals std::to_string writes: 86400.000000 becomes "86400." and then "86400",
// while 0.500000 becomes "0.5". The point stops the trimming, so zeros of the whole part survive.
std::string Shown(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

Result<void> ExpectArguments(const std::vector<std::string>& arguments, size_t least, size_t most,
                             const char* usage) {
    // Both bounds are allowed, so equal ones demand an exact count.
    if (arguments.size() < least || arguments.size() > most) return Failure(std::string("usage: ") + usage);
    return {};
}

Result<int> ParseIntArgument(const std::string& text, const char* what) {
    const std::optional<int> value = ParseNumber<int>(text);
    if (!value) return Failure(std::string(what) + " must be a whole number, not \"" + text + "\"");
    return *value;
}

Result<double> ParseNumberArgument(const std::string& text, const char* what, double lowest, double highest) {
    if (const std::optional<double> value = ParseNumberInRange<double>(text, lowest, highest)) return *value;
    return Failure(std::string(what) + " must be a number from " + Shown(lowest) + " to " + Shown(highest) +
                   ", not \"" + text + "\"");
}

Result<double> ParseSecondsArgument(const std::string& text, const char* what) {
    return ParseNumberArgument(text, what, 0.0, maxRunSeconds);
}

}  // namespace engine
