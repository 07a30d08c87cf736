// The files of the player's own runs besides the data folder: the settings the player changed, laid over
// the shipped ones, and the log file, each in the desktop's usual folder for its kind.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Result.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace lumatrek {

// $XDG_CONFIG_HOME/lumatrek (else ~/.config/lumatrek) and $XDG_STATE_HOME/lumatrek (else
// ~/.local/state/lumatrek).
[[nodiscard]] std::filesystem::path DefaultConfigFolder();
[[nodiscard]] std::filesystem::path DefaultStateFolder();

// The player's settings file: only the values that differ from the shipped file, so that file stays the
// defaults and a new version's defaults reach the player.
class PlayerSettings {
public:
    // Fails, saying why, when a value cannot be used.
    using Check = std::function<engine::Result<void>(std::string_view key, const nlohmann::json& value)>;

    explicit PlayerSettings(std::filesystem::path file) : file(std::move(file)) {}

    // Lays the file's usable values over `settings` (a missing file holds none); each value it cannot use
    // is logged and left in the file. A damaged file is logged and never written over.
    void ApplyTo(engine::Settings& settings, engine::Log& log, const Check& check);
    // Keeps one changed value in the file, written whole and atomically.
    [[nodiscard]] engine::Result<void> Store(std::string_view key, const nlohmann::json& value);

    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
    bool damaged = false;
};

// The log's lines appended to a file; at each start the previous files move down one place
// (lumatrek.log -> lumatrek.log.1 ...) and the oldest of `kept` goes.
class LogFile {
public:
    static constexpr int kept = 3;

    [[nodiscard]] static engine::Result<std::unique_ptr<LogFile>> Open(const std::filesystem::path& file,
                                                                       engine::Log& log);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    LogFile(engine::Log& log, std::FILE* stream);

    engine::Log& log;
    std::FILE* stream;
    int listener = -1;
};

}  // namespace lumatrek
