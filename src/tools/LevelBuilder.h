// Turns the folder of per-song level CSV files written by the song analysis tool into the level data
// asset. Every row is checked (columns, ascending times, known kinds, positions on the track); a song
// with a bad row is reported with its file and line and left out whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "src/config/SongConfig.h"
#include "src/config/SongConfigScriptObject.h"

namespace lumatrek {

// Blocks stand and move between x = -2 and 2.
inline constexpr float kTrackHalfWidth = 2.0f;

// Reads and checks one song's CSV text; a failure says "file:line: what is wrong", `file` naming it.
[[nodiscard]] engine::Result<std::vector<SongConfig>> ReadLevelCsv(std::string_view text,
                                                                   const std::string& file);

struct LevelBuildResult {
    SongConfigScriptObject asset;
    std::vector<std::string> problems;
    int songsLeftOut = 0;
};

// Every "<song id>.csv" of `folder`, in song id order.
[[nodiscard]] LevelBuildResult BuildLevels(const std::filesystem::path& folder);

}  // namespace lumatrek
