// The files of one extension in a folder, in name order: directory order is the file system's, and tools
// that walk a folder must do the same work in the same order on every run.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace engine {

// Regular files of `folder` (not below it) whose extension is `extension` (".mp3"), sorted; fails when the
// folder cannot be read.
[[nodiscard]] Result<std::vector<std::filesystem::path>> FilesWithExtension(
    const std::filesystem::path& folder, std::string_view extension);

}  // namespace engine
