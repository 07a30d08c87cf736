/*
 * Checks a driver's text against the kind its name was declared with and stores it as a typed
 * setting. The name is looked up first, then the switch on its kind parses and checks the text
 * before calling Set, so a refusal leaves the settings untouched. Failures list what would have
 * been accepted.
 */
#include "sdk/simulation/SimulatedSettings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/settings/Settings.h"
#include "engine/text/ParseNumber.h"

namespace sdk {

namespace {

// "a, b or c".
std::string ChoiceList(std::span<const std::string_view> choices) {
    std::string list;
    for (size_t i = 0; i < choices.size(); ++i) {
        // Three choices give "reward, closeEarly or error"; two give "a or b", and a single one
        // stands alone.
        if (i > 0) list += i + 1 == choices.size() ? " or " : ", ";
        list += choices[i];
    }
    return list;
}

engine::Failure MustBe(std::string_view name, const std::string& what, std::string_view text) {
    return engine::Failure(std::string(name) + " must be " + what + ", not \"" + std::string(text) + "\"");
}

}  // namespace

engine::Result<void> SetSimulatedValue(engine::Settings& settings, const SimulatedSettings& simulated,
                                       std::string_view name, std::string_view text) {
    const auto key = std::find_if(simulated.keys.begin(), simulated.keys.end(),
                                  [name](const SimulatedKey& each) { return each.name == name; });
    if (key == simulated.keys.end()) {
        std::string known;
        // Collects the declared names, separated by commas, so the message shows what can be set.
        for (const SimulatedKey& each : simulated.keys)
            known += (known.empty() ? "" : ", ") + std::string(each.name);
        return engine::Failure("unknown " + std::string(simulated.subject) + " setting \"" +
                               std::string(name) + "\" (known: " + known + ")");
    }
    // "ads." and "fill" give "ads.fill", the key the simulation reads.
    const std::string settingKey = std::string(simulated.prefix) + std::string(name);
    switch (key->kind) {
        case SettingKind::Flag:
            // Only these exact spellings pass; "True" or "1" is refused rather than taken as
            // false.
            if (text != "true" && text != "false") return MustBe(name, "true or false", text);
            settings.Set(settingKey, text == "true");
            return {};
        case SettingKind::Seconds: {
            const std::optional<float> seconds = engine::ParseNumber<float>(text);
            // Zero is accepted. Text that does not parse and a negative number get the same
            // message.
            if (!seconds || *seconds < 0.0f) return MustBe(name, "a number of seconds", text);
            settings.Set(settingKey, *seconds);
            return {};
        }
        case SettingKind::WholeNumber: {
            const std::optional<int> number = engine::ParseNumber<int>(text);
            if (!number || *number < 0) return MustBe(name, "a whole number", text);
            settings.Set(settingKey, *number);
            return {};
        }
        case SettingKind::Choice:
            if (std::find(key->choices.begin(), key->choices.end(), text) == key->choices.end())
                return MustBe(name, ChoiceList(key->choices), text);
            settings.Set(settingKey, std::string(text));
            return {};
    }
    // Reached only by a kind outside the enum, and stores nothing.
    return {};
}

}  // namespace sdk
