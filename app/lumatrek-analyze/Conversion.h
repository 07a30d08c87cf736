// The conversion mode: runs the song analysis tool over a folder of songs in a scene of its own, frame
// tick after frame tick, until every song has its level CSV.
#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {
class Engine;
}

namespace lumatrek {

// Returns the exit status: 0, or 1 when a song could not be converted.
int ConvertSongs(engine::Engine& engine, const std::filesystem::path& songFolder,
                 const std::filesystem::path& levelFolder, uint64_t seed);

}  // namespace lumatrek
