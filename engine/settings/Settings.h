// The settings file: JSON with comments, read once at start-up. Values are looked up by dotted keys
// ("song.serverBaseAddress"); every lookup names its default, so a missing key or file never stops the game.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace engine {

class Settings {
public:
    // Reads `file`; on failure the values stay as they were.
    [[nodiscard]] Result<void> Load(const std::filesystem::path& file);
    void LoadText(std::string_view text, const std::filesystem::path& baseFolder);
    // What a program starts with: the file `named` on its command line, which must load, or else
    // settings.jsonc beside the program or, for one installed in <prefix>/bin, in
    // <prefix>/share/<installedName>; the absence of both only leaves the defaults. On success the value
    // says why the default file was passed over (empty when a file loaded), for the caller to warn about.
    [[nodiscard]] Result<std::string> LoadForStartUp(const std::string& named,
                                                     std::string_view installedName);

    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const;
    // An object value as it stands; none when the key holds no object.
    [[nodiscard]] std::optional<nlohmann::json> GetObject(std::string_view key) const;
    // A path value, relative ones taken from the settings file's folder.
    [[nodiscard]] std::filesystem::path GetPath(std::string_view key,
                                                const std::filesystem::path& fallback) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // Overrides one value (command-line options, tests).
    void Set(std::string_view key, nlohmann::json value);
    // A value the player changed: set, and handed to the keeper, which keeps it for the next start.
    using Keeper = std::function<void(std::string_view key, const nlohmann::json& value)>;
    void Change(std::string_view key, const nlohmann::json& value);
    void SetKeeper(Keeper keeper) { this->keeper = std::move(keeper); }

    [[nodiscard]] const std::filesystem::path& BaseFolder() const { return baseFolder; }

private:
    [[nodiscard]] const nlohmann::json* Find(std::string_view key) const;

    nlohmann::json values = nlohmann::json::object();
    std::filesystem::path baseFolder = ".";
    Keeper keeper;
};

}  // namespace engine
