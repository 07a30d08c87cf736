/*
 * Lays the player's JSON settings over the shipped ones and copies the engine's log into a file
 * that is rotated at each start. ApplyTo reads the file into `values`, flattens it into dotted
 * keys and passes each through the caller's check before it reaches the settings. Store changes
 * one entry of the same `values` and writes the whole document back, so ApplyTo has to run first
 * or a file already there would be replaced by the new value alone. LogFile listens to the log
 * from its construction to its destruction, so the log must outlive it.
 */
#include "app/lumatrek/PlayerFiles.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "app/lumatrek/DataFolder.h"
#include "engine/storage/AtomicFile.h"

namespace lumatrek {

namespace {

// Every leaf of `node` with its dotted key; a setting whose shipped value is an empty object is a table of
// the player's own keys (names that may hold dots), taken whole.
void Leaves(const nlohmann::json& node, const std::string& prefix, const engine::Settings& shipped,
            std::vector<std::pair<std::string, const nlohmann::json*>>& out) {
    for (const auto& [name, value] : node.items()) {
        // {"audio": {"volume": 0.5}} gives "audio" on the first level, then the leaf
        // "audio.volume".
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        const std::optional<nlohmann::json> table = shipped.GetObject(key);
        if (value.is_object() && !(table && table->empty())) {
            Leaves(value, key, shipped, out);
        } else {
            // The pointer aims into the caller's tree, which must stay unchanged while `out` is in
            // use.
            out.emplace_back(key, &value);
        }
    }
}

nlohmann::json::json_pointer PointerOf(std::string_view key) {
    std::string pointer = "/";
    for (const char c : key) pointer += c == '.' ? '/' : c;
    return nlohmann::json::json_pointer(pointer);
}

}  // namespace

std::filesystem::path DefaultConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DefaultStateFolder() {
    return XdgFolder("XDG_STATE_HOME", ".local/state");
}

void PlayerSettings::ApplyTo(engine::Settings& settings, engine::Log& log, const Check& check) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const engine::Result<std::string> text = engine::ReadWholeFile(file);
    // Exceptions are off, so bad JSON comes back as a discarded value; comments in the file are
    // skipped.
    nlohmann::json parsed =
        text ? nlohmann::json::parse(text.Value(), nullptr, false, true) : nlohmann::json(nullptr);
    if (!text || parsed.is_discarded() || !parsed.is_object()) {
        damaged = true;
        log.Warning("the player's settings " + file.string() +
                    " cannot be read as JSON, so the shipped settings hold and the file is left as it is");
        return;
    }
    // The whole file is kept before any check, so a value refused below is still there when Store
    // writes.
    values = std::move(parsed);
    std::vector<std::pair<std::string, const nlohmann::json*>> leaves;
    // The leaves are gathered before the first Set, because Leaves asks `settings` which tables
    // are shipped empty.
    Leaves(values, "", settings, leaves);
    for (const auto& [key, value] : leaves) {
        if (const engine::Result<void> usable = check(key, *value); !usable) {
            log.Warning("the player's settings " + file.string() + ": " + usable.Error() +
                        "; the shipped value holds");
            continue;
        }
        settings.Set(key, *value);
    }
}

engine::Result<void> PlayerSettings::Store(std::string_view key, const nlohmann::json& value) {
    if (damaged)
        return engine::Failure("the player's settings " + file.string() +
                               " are damaged and kept as they are");
    // "audio.volume" becomes the pointer /audio/volume, and missing objects on the way are
    // created. If the write fails, the change stays in memory and goes out with the next Store
    // that succeeds.
    values[PointerOf(key)] = value;
    if (const engine::Result<void> made = engine::CreateFolders(file.parent_path()); !made) return made;
    return engine::WriteFileAtomically(file, values.dump(4) + "\n");
}

engine::Result<std::unique_ptr<LogFile>> LogFile::Open(const std::filesystem::path& file, engine::Log& log) {
    if (const engine::Result<void> made = engine::CreateFolders(file.parent_path()); !made) {
        return engine::Failure("the log folder cannot be made: " + made.Error());
    }
    std::error_code ignored;
    const auto numbered = [&](int n) {
        return std::filesystem::path(file.string() + "." + std::to_string(n));
    };
    std::filesystem::remove(numbered(kept), ignored);
    // With `kept` at 3, .2 becomes .3 before .1 becomes .2; counting upwards would overwrite .2
    // first. Errors are ignored because early runs have no such files yet.
    for (int n = kept - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ignored);
    std::filesystem::rename(file, numbered(1), ignored);
    std::FILE* stream = std::fopen(file.c_str(), "w");
    if (stream == nullptr) {
        return engine::Failure("the log file " + file.string() +
                               " cannot be written: " + std::strerror(errno));
    }
    return std::unique_ptr<LogFile>(new LogFile(log, stream));
}

LogFile::LogFile(engine::Log& log, std::FILE* stream) : log(log), stream(stream) {
    // The listener captures `this`, so the object must stay at one address; it cannot be copied
    // and is handed out by unique_ptr.
    listener = log.AddListener([this](engine::LogLevel level, std::string_view text) {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        const std::string_view name = engine::LogLevelName(level);
        // A string_view need not end in a null character, so the lengths are passed along.
        std::fprintf(this->stream, "%s %.*s %.*s\n", stamp, static_cast<int>(name.size()), name.data(),
                     static_cast<int>(text.size()), text.data());
        // Flushed line by line, so a crash keeps the lines that led to it.
        std::fflush(this->stream);
    });
}

LogFile::~LogFile() {
    // The listener goes first, so that no line is written to a closed stream.
    log.RemoveListener(listener);
    std::fclose(stream);
}

}  // namespace lumatrek
