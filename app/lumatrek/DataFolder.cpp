/*
 * Picks the folder for the game's files from the environment and makes sure that the chosen one
 * can be written. The lookup only builds a path; PrepareDataFolder is what touches the disk, and
 * it must succeed before the path is handed on.
 */
#include "app/lumatrek/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/storage/AtomicFile.h"

namespace lumatrek {

std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "lumatrek".
    if (const char* xdg = std::getenv(variable); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "lumatrek";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / underHome / "lumatrek";
    }
    return std::filesystem::current_path() / "lumatrek-data";
}

std::filesystem::path DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

engine::Result<void> PrepareDataFolder(const std::filesystem::path& folder) {
    const std::string where = "the data folder " + folder.string();
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        return engine::Failure(where + " is not a folder");
    }
    if (const engine::Result<void> made = engine::CreateFolders(folder); !made) {
        return engine::Failure(where + " cannot be made: " + made.Error());
    }
    // Making a file in a folder takes both the write and the search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return engine::Failure(where + " cannot be written: " + std::strerror(errno));
    }
    return {};
}

}  // namespace lumatrek
