/*
 * Cuts CSV text into lines, lines into cells, and converts single cells to typed values. Quotes
 * have no special meaning, so a comma always ends a cell. The numeric ParseCell overloads share
 * one helper, and a failed conversion leaves the caller's value as it was.
 */
#include "src/config/TableCsv.h"

#include <optional>

#include "engine/text/ParseNumber.h"

namespace lumatrek::tablecsv {

namespace {

template <class T>
bool ParseNumber(const std::string& cell, T& value) {
    const std::optional<T> parsed = engine::ParseNumber<T>(cell);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

// Takes both \n and \r\n endings and drops empty lines, so "a\r\n\nb" gives "a" and "b".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // After a final line break start equals the size, which gives one last empty line that is
    // dropped; end + 1 then passes the size and stops the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// Returns at least one cell, so callers may read cells[0]: an empty line gives one empty cell, and
// "7,,x" gives "7", "" and "x".
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        cells.emplace_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

std::string Join(const std::vector<std::string>& cells) {
    std::string joined;
    for (const std::string& cell : cells) joined += (joined.empty() ? "" : ",") + cell;
    return joined;
}

bool ParseCell(const std::string& cell, int32_t& value) {
    return ParseNumber(cell, value);
}
bool ParseCell(const std::string& cell, int16_t& value) {
    return ParseNumber(cell, value);
}
bool ParseCell(const std::string& cell, int64_t& value) {
    return ParseNumber(cell, value);
}
bool ParseCell(const std::string& cell, uint8_t& value) {
    return ParseNumber(cell, value);
}
bool ParseCell(const std::string& cell, float& value) {
    return ParseNumber(cell, value);
}
bool ParseCell(const std::string& cell, double& value) {
    return ParseNumber(cell, value);
}

// Takes exactly "0" or "1"; other texts, such as "true" or "01", return false and leave value
// alone.
bool ParseCell(const std::string& cell, bool& value) {
    if (cell != "0" && cell != "1") return false;
    value = cell == "1";
    return true;
}

bool ParseCell(const std::string& cell, std::string& value) {
    value = cell;
    return true;
}

}  // namespace lumatrek::tablecsv
