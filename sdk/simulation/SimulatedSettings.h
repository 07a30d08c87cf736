// The simulated SDKs keep their behaviour in settings under a prefix of their own ("ads.", "store."); the
// driver changes one value at a time from text, checked against the kind of value each name takes.
#pragma once

#include <span>
#include <string_view>

#include "engine/Result.h"

namespace engine {
class Settings;
}

namespace sdk {

enum class SettingKind { Flag, Seconds, WholeNumber, Choice };

struct SimulatedKey {
    std::string_view name;
    SettingKind kind = SettingKind::Flag;
    // The names a Choice takes.
    std::span<const std::string_view> choices = {};
};

struct SimulatedSettings {
    // Put before each name to make its settings key, e.g. "ads.".
    std::string_view prefix;
    // What the values are about, for the message of an unknown name, e.g. "advert".
    std::string_view subject;
    std::span<const SimulatedKey> keys;
};

// Stores `text` as the value of `name`: a flag is true or false, seconds are a number not below 0, a whole
// number is not below 0, a choice one of its names. A failure says what the value must be and stores nothing.
[[nodiscard]] engine::Result<void> SetSimulatedValue(engine::Settings& settings,
                                                     const SimulatedSettings& simulated,
                                                     std::string_view name, std::string_view text);

}  // namespace sdk
