/*
 * Turns split CSV lines into rows keyed by their whole-number first cell, logging and dropping a
 * line whose id does not parse or was already taken.
 */
#include "src/config/CsvDataTools.h"

#include <set>

namespace lumatrek {

std::vector<std::pair<int32_t, std::vector<std::string>>> CsvDataTools::ReadCsvToDic(
    const std::vector<std::string>& lines, const std::string& path) {
    engine::Log& log = engine::Engine::Current().GetLog();
    std::vector<std::pair<int32_t, std::vector<std::string>>> kept;
    std::set<int32_t> seen;
    for (size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
        std::vector<std::string> cells = tablecsv::SplitCells(lines[lineIndex]);
        int32_t id = 0;
        if (!csvfields::ParseInt(cells[0], id)) {
            log.Error("表 " + path + "第一列数据（ID）不是整数: " + cells[0]);
            continue;
        }
        if (!seen.insert(id).second) {
            log.Error("表 " + path + "第一列数据（ID）重复");
            continue;
        }
        kept.emplace_back(id, std::move(cells));
    }
    return kept;
}

}  // namespace lumatrek
