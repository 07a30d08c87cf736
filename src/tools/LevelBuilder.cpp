/*
 * Turns a folder of level CSV files into one asset of song configurations. BuildLevels takes the
 * song id from each file's name, has ReadLevelCsv parse and check the rows, and gathers the
 * accepted levels by id before filling the asset. A single bad row rejects its whole file, with
 * the file and line in the message, but the other files are still built. Callers therefore have to
 * look at the problems as well as the asset.
 */
#include "src/tools/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderFiles.h"
#include "engine/text/ParseNumber.h"
#include "src/tools/RecordCsv.h"

namespace lumatrek {

namespace {

std::string Where(const std::string& file, int line) {
    return file + ":" + std::to_string(line) + ": ";
}

// The row's own checks, beyond being six numbers.
engine::Result<void> CheckRow(const SongConfig& row, float previousTime) {
    if (row.time < 0.0f)
        return engine::Failure("the time " + std::to_string(row.time) + " is before the song starts");
    // Equal times pass, so several blocks may share a moment. The first row is compared with 0,
    // which is why negative times are caught above with a message of their own.
    if (row.time < previousTime) {
        return engine::Failure("the time " + std::to_string(row.time) + " comes before the previous row's " +
                               std::to_string(previousTime));
    }
    if (!IsKnownBlockKind(row.type))
        return engine::Failure("the block kind " + std::to_string(row.type) + " is unknown");
    if (std::abs(row.posx) > kTrackHalfWidth)
        return engine::Failure("the position " + std::to_string(row.posx) + " is off the track");
    return {};
}

// Empty when the name without its extension does not parse as a whole number.
std::optional<int32_t> SongIdOf(const std::filesystem::path& file) {
    return engine::ParseNumber<int32_t>(file.stem().string());
}

}  // namespace

engine::Result<std::vector<SongConfig>> ReadLevelCsv(std::string_view text, const std::string& file) {
    std::vector<SongConfig> rows;
    int lineNumber = 0;
    float previousTime = 0.0f;
    size_t start = 0;
    while (start < text.size()) {
        // Without a further line break, find gives npos and min cuts it to the text's end, so a
        // last line without a break is read too.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // Steps over the line break. Text ending in one leaves start equal to the size, so no
        // empty extra line is read.
        start = end + 1;
        ++lineNumber;
        // Accepts files with Windows line ends; otherwise the carriage return would spoil the
        // header comparison.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNumber == 1) {
            if (line != CsvHeader<SongConfig>())
                return engine::Failure(Where(file, lineNumber) + "the header is not " +
                                       CsvHeader<SongConfig>());
            continue;
        }
        const engine::Result<SongConfig> row = ParseCsvLine<SongConfig>(line);
        if (!row) return engine::Failure(Where(file, lineNumber) + row.Error());
        if (const engine::Result<void> sound = CheckRow(row.Value(), previousTime); !sound)
            return engine::Failure(Where(file, lineNumber) + sound.Error());
        previousTime = row.Value().time;
        rows.push_back(row.Value());
    }
    // Only empty text leaves the count at 0; a file with just the header gets the next message.
    if (lineNumber == 0) return engine::Failure(Where(file, 1) + "the file is empty");
    if (rows.empty()) return engine::Failure(Where(file, lineNumber) + "the level has no block events");
    return rows;
}

LevelBuildResult BuildLevels(const std::filesystem::path& folder) {
    LevelBuildResult result;
    // Ordered by song id, so the asset's order does not depend on how the folder is listed.
    std::map<int32_t, std::vector<SongConfig>> levels;
    const engine::Result<std::vector<std::filesystem::path>> files =
        engine::FilesWithExtension(folder, ".csv");
    // A folder that cannot be listed adds a problem but no left-out song, and the asset is built
    // with no levels.
    if (!files) result.problems.push_back(files.Error());
    for (const std::filesystem::path& file : files.ValueOr({})) {
        const std::string name = file.string();
        const std::optional<int32_t> songId = SongIdOf(file);
        // Starts out as the failure for a bad name, so such a file is never opened and is reported
        // in the same place as the others.
        engine::Result<std::vector<SongConfig>> read =
            engine::Failure(name + ": the file name is not a song id");
        if (songId) {
            const engine::Result<std::string> text = engine::ReadWholeFile(file);
            read =
                text ? ReadLevelCsv(text.Value(), name) : engine::Failure(name + ": the file cannot be read");
        }
        if (!read) {
            result.problems.push_back(read.Error());
            ++result.songsLeftOut;
            continue;
        }
        // The first file listed for an id is kept; emplace refuses a later one and leaves the
        // stored rows alone.
        if (!levels.emplace(*songId, std::move(read).Value()).second) {
            result.problems.push_back(name + ": another file already holds song " + std::to_string(*songId));
            ++result.songsLeftOut;
        }
    }
    result.asset.InitSongConfigArr(static_cast<int32_t>(levels.size()));
    int32_t index = 0;
    // Ids 12 and 3 become index 0 for song 3 and index 1 for song 12, filling exactly the size set
    // above. The rows are moved out, so the map is of no use afterwards.
    for (auto& [songId, rows] : levels) result.asset.AddSongConfig(index++, songId, std::move(rows));
    result.asset.InitSongConfigDic();
    return result;
}

}  // namespace lumatrek
