// One column of a configuration table of the source tree (content/tables/<sheet>.csv), by header name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// Cuts at plain commas and knows no quoting, so a cell cannot itself hold a comma. "a,,b" gives
// three cells, but "a,b," gives two, because nothing follows the last comma.
inline std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ',')) cells.push_back(cell);
    return cells;
}

inline std::vector<std::string> TableColumn(const std::string& sheet, const std::string& column) {
    std::ifstream file(std::filesystem::path(LUMATREK_SOURCE_DIR) / "content/tables" / (sheet + ".csv"));
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = SplitCells(line);
    const auto found = std::find(header.begin(), header.end(), column);
    EXPECT_NE(found, header.end()) << sheet << " has no column " << column;
    std::vector<std::string> values;
    // The expectation above records the failure without stopping, so this return keeps the index
    // from being taken from a column that was not found.
    if (found == header.end()) return values;
    const size_t index = static_cast<size_t>(found - header.begin());
    while (std::getline(file, line)) {
        // getline removes the '\n' alone; with CRLF line ends the '\r' would stay on the last
        // cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = SplitCells(line);
        // A blank or short row adds no value, so positions in the result can differ from row
        // numbers.
        if (index < cells.size()) values.push_back(cells[index]);
    }
    return values;
}

}  // namespace testsupport
