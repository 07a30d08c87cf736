// The export format of a table: CSV text whose header names the record's fields in declaration order (an
// array field once per workbook column), then one record a line. Numbers must parse whole; empty cells
// at the end of an array are left out of it. Used by the table export tool.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "engine/reflect/Fields.h"
#include "src/config/ByteSerialize.h"
#include "src/config/TableAttributes.h"

namespace lumatrek {

namespace tablecsv {

[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);
[[nodiscard]] std::vector<std::string> SplitCells(std::string_view line);
[[nodiscard]] std::string Join(const std::vector<std::string>& cells);
// Strict conversions of one cell; false when the cell is not wholly a value of the type.
[[nodiscard]] bool ParseCell(const std::string& cell, int32_t& value);
[[nodiscard]] bool ParseCell(const std::string& cell, int16_t& value);
[[nodiscard]] bool ParseCell(const std::string& cell, int64_t& value);
[[nodiscard]] bool ParseCell(const std::string& cell, uint8_t& value);
[[nodiscard]] bool ParseCell(const std::string& cell, bool& value);
[[nodiscard]] bool ParseCell(const std::string& cell, float& value);
[[nodiscard]] bool ParseCell(const std::string& cell, double& value);
[[nodiscard]] bool ParseCell(const std::string& cell, std::string& value);

// How many columns a field spans: its workbook width when marked, else one.
template <class Field>
[[nodiscard]] size_t ColumnsOf(const Field& field) {
    if constexpr (Field::template Has<ArraySizeAttribute>) {
        return static_cast<size_t>(std::max(1, field.template Get<ArraySizeAttribute>().Size));
    } else {
        return 1;
    }
}

}  // namespace tablecsv

// The header line the CSV of T must start with.
template <engine::Reflected T>
[[nodiscard]] std::vector<std::string> TableCsvHeader() {
    std::vector<std::string> header;
    T record{};
    engine::ForEachFieldOf(record, [&](const auto& field, const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (TableValue<Value>) {
            const size_t columns = TableArray<Value> ? tablecsv::ColumnsOf(field) : 1;
            for (size_t i = 0; i < columns; ++i) header.emplace_back(field.name);
        }
    });
    return header;
}

// The records of `text`, or a failure naming the line and column.
template <engine::Reflected T>
[[nodiscard]] engine::Result<std::vector<T>> ReadTableCsv(std::string_view text) {
    const std::vector<std::string> lines = tablecsv::SplitLines(text);
    const std::vector<std::string> header = TableCsvHeader<T>();
    if (lines.empty() || tablecsv::SplitCells(lines[0]) != header) {
        return engine::Failure("line 1: the header must be " + tablecsv::Join(header));
    }
    std::vector<T> records;
    for (size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
        const std::vector<std::string> cells = tablecsv::SplitCells(lines[lineIndex]);
        const std::string where = "line " + std::to_string(lineIndex + 1);
        if (cells.size() != header.size()) {
            return engine::Failure(where + ": " + std::to_string(cells.size()) + " cells, the header has " +
                                   std::to_string(header.size()));
        }
        T record{};
        size_t column = 0;
        bool ok = true;
        std::string error;
        engine::ForEachFieldOf(record, [&](const auto& field, auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (TableValue<Value>) {
                if (!ok) return;
                const auto fail = [&](const std::string& cell) {
                    error = where + ", column " + std::string(field.name) + ": \"" + cell +
                            "\" is not a value of its type";
                    ok = false;
                };
                if constexpr (TableArray<Value>) {
                    const size_t columns = tablecsv::ColumnsOf(field);
                    size_t used = columns;
                    while (used > 0 && cells[column + used - 1].empty()) --used;
                    for (size_t i = 0; i < used && ok; ++i) {
                        typename Value::value_type element{};
                        if (!tablecsv::ParseCell(cells[column + i], element)) fail(cells[column + i]);
                        value.push_back(element);
                    }
                    column += columns;
                } else {
                    if (!tablecsv::ParseCell(cells[column], value)) fail(cells[column]);
                    ++column;
                }
            }
        });
        if (!ok) return engine::Failure(error);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace lumatrek
