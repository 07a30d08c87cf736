// The strict CSV reader: a repeated id stops the reading (the records before it are kept); text cells
// are kept as they are. Each cell that does not fit its field is reported and the field keeps its value.
#pragma once

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "src/config/ClassName.h"
#include "src/config/CsvFields.h"
#include "src/config/CsvRecords.h"
#include "src/config/CsvText.h"
#include "src/config/TableCsv.h"

namespace lumatrek {

class CSVConvertManager {
public:
    // `_isFilePath` picks a file on disk; otherwise `_csvPath` names a text among the built-in resources.
    template <engine::Reflected T>
    [[nodiscard]] static CsvRecords<T> ReadCSVData(const std::string& _csvPath, bool _isFilePath) {
        CsvRecords<T> records;
        const std::optional<std::string> text = ReadCsvText(_csvPath, _isFilePath);
        if (!text) return records;
        engine::Log& log = engine::Engine::Current().GetLog();
        const std::vector<std::string> lines = tablecsv::SplitLines(*text);
        for (size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
            const std::vector<std::string> cells = tablecsv::SplitCells(lines[lineIndex]);
            const auto report = [&](std::string_view, const std::string& cell, std::string_view) {
                log.Error(ClassName(typeid(T)) + "里的字段,行数" + std::to_string(lineIndex) + "对应不上值" +
                          cell + "路径为" + _csvPath);
            };
            int32_t id = 0;
            if (!csvfields::ParseInt(cells[0], id)) {
                report("", cells[0], "");
                continue;
            }
            if (std::any_of(records.begin(), records.end(),
                            [&](const auto& each) { return each.first == id; })) {
                log.Error("the id is already exist!!");
                break;
            }
            T record{};
            csvfields::Fill(record, cells, false, report);
            records.emplace_back(id, std::move(record));
        }
        return records;
    }
};

}  // namespace lumatrek
