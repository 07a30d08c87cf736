// The file of driver commands given with --script: refused before the game starts when it cannot be a
// script at all (a folder, a file beyond the driver's bound, one that does not open).
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/Result.h"

namespace lumatrek {

[[nodiscard]] engine::Result<std::ifstream> OpenScriptFile(const std::filesystem::path& file);

}  // namespace lumatrek
