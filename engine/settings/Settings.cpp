/*
 * Keeps settings as one JSON tree and answers typed lookups by dotted key. The getters share one
 * walk down the tree and return the caller's fallback, or no value, when the key is missing or
 * holds another type. Loading replaces the whole tree along with the folder that relative paths
 * start from, while setting a key changes a single branch.
 */
#include "engine/settings/Settings.h"

#include <cmath>
#include <limits>

#include "engine/storage/AtomicFile.h"

namespace engine {

Result<void> Settings::Load(const std::filesystem::path& file) {
    const Result<std::string> text = ReadWholeFile(file);
    if (!text) return Failure("cannot read the settings file " + file.string());
    // The last two arguments turn exceptions off, so bad input yields a discarded value, and let
    // comments be skipped.
    nlohmann::json parsed = nlohmann::json::parse(text.Value(), nullptr, false, true);
    if (parsed.is_discarded() || !parsed.is_object())
        return Failure("the settings file is not valid JSON: " + file.string());
    // Assigned only after the checks, so a failed load keeps the earlier values. A bare
    // "settings.jsonc" has no parent path and gets "." as its folder.
    values = std::move(parsed);
    baseFolder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    return {};
}

Result<std::string> Settings::LoadForStartUp(const std::string& named, std::string_view installedName) {
    if (!named.empty()) {
        if (const Result<void> loaded = Load(named); !loaded) return Failure(loaded.Error());
        return std::string();
    }
    // For a program at /usr/bin/game the candidates are /usr/bin/settings.jsonc and
    // /usr/share/<installedName>/settings.jsonc.
    const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path beside = programFolder / "settings.jsonc";
    const std::filesystem::path installed =
        programFolder.parent_path() / "share" / installedName / "settings.jsonc";
    std::error_code ignored;
    // The installed file is used only if none lies beside the program; a broken one beside it is
    // not passed over for it. The error text becomes the success value, so a failure here is only
    // a warning.
    return Load(!std::filesystem::exists(beside, ignored) && std::filesystem::exists(installed, ignored)
                    ? installed
                    : beside)
        .Error();
}

void Settings::LoadText(std::string_view text, const std::filesystem::path& folder) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false, true);
    // Unlike Load, text that is not a JSON object empties the settings and reports nothing.
    values = parsed.is_object() ? std::move(parsed) : nlohmann::json::object();
    baseFolder = folder;
}

// "song.volume" steps into "song", then "volume"; an empty key gives the whole tree. The pointer
// leads into values, so do not keep it across a load or Set.
const nlohmann::json* Settings::Find(std::string_view key) const {
    const nlohmann::json* node = &values;
    while (!key.empty()) {
        const size_t dot = key.find('.');
        const std::string part(key.substr(0, dot));
        if (!node->is_object()) return nullptr;
        const auto found = node->find(part);
        if (found == node->end()) return nullptr;
        node = &*found;
        // Must leave before remove_prefix: npos + 1 wraps to 0, so the key would never get
        // shorter.
        if (dot == std::string_view::npos) break;
        key.remove_prefix(dot + 1);
    }
    return node;
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    nlohmann::json* node = &values;
    while (true) {
        const size_t dot = key.find('.');
        const std::string part(key.substr(0, dot));
        // Also covers the null that operator[] inserts for a missing part. A plain value in the
        // way is lost: setting "a.b" to 1 over {"a": 5} gives {"a": {"b": 1}}.
        if (!node->is_object()) *node = nlohmann::json::object();
        if (dot == std::string_view::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        node = &(*node)[part];
        key.remove_prefix(dot + 1);
    }
}

void Settings::Change(std::string_view key, const nlohmann::json& value) {
    // Set comes first, so the keeper already sees the new value in place. Without a keeper the
    // change lasts only in memory.
    Set(key, value);
    if (keeper) keeper(key, value);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* value = Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const nlohmann::json* value = Find(key);
    // A number written as 3.0 is floating point to the parser and gives the fallback.
    return value != nullptr && value->is_number_integer() ? value->get<int>() : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_number()) return fallback;
    // A number beyond float's range has no float value (converting it is undefined).
    const double number = value->get<double>();
    // The magnitude is compared, so 1e39 and -1e39 both give the fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

std::optional<nlohmann::json> Settings::GetObject(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_object()) return std::nullopt;
    // Returns a copy, which later changes to the settings do not reach.
    return *value;
}

std::filesystem::path Settings::GetPath(std::string_view key, const std::filesystem::path& fallback) const {
    const nlohmann::json* value = Find(key);
    // The fallback is returned untouched, not joined to the base folder.
    if (value == nullptr || !value->is_string() || value->get<std::string>().empty()) return fallback;
    const std::filesystem::path path(value->get<std::string>());
    // With the base folder /etc/game, "../maps" becomes /etc/maps. The path is tidied as text
    // alone, without consulting the disk.
    return path.is_absolute() ? path : (baseFolder / path).lexically_normal();
}

}  // namespace engine
