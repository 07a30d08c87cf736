// Where the player's data (save, key-value store, song cache) lives, and whether a folder can hold it.
#pragma once

#include <filesystem>

#include "engine/Result.h"

namespace lumatrek {

// The game's folder of one kind in the desktop's usual place: $`variable`/lumatrek, else
// ~/`underHome`/lumatrek, else lumatrek-data beside the working folder.
[[nodiscard]] std::filesystem::path XdgFolder(const char* variable, const char* underHome);

// The desktop's usual place for a program's data: $XDG_DATA_HOME, else ~/.local/share, else beside the
// working folder.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

// Makes `folder` when it is missing; fails when it is no folder or cannot be written, so that a wrong
// option never lets the game run on without a place to store progress.
[[nodiscard]] engine::Result<void> PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace lumatrek
