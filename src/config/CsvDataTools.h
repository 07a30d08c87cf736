// The lenient CSV reader of built-in text resources: a line whose id repeats an earlier one is reported
// and skipped; text cells are trimmed. Each cell that does not fit its field is reported on one line and
// the field keeps its value.
#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "src/config/ClassName.h"
#include "src/config/CsvFields.h"
#include "src/config/CsvRecords.h"
#include "src/config/CsvText.h"
#include "src/config/TableCsv.h"

namespace lumatrek {

class CsvDataTools {
public:
    template <engine::Reflected T>
    [[nodiscard]] static CsvRecords<T> ReadCsvData(const std::string& path) {
        CsvRecords<T> records;
        const std::optional<std::string> text = ReadCsvText(path, false);
        if (!text) return records;
        engine::Log& log = engine::Engine::Current().GetLog();
        for (const auto& [id, cells] : ReadCsvToDic(tablecsv::SplitLines(*text), path)) {
            T record{};
            csvfields::Fill(record, cells, true,
                            [&](std::string_view field, const std::string& cell, std::string_view reason) {
                                log.Error("报错信息: " + std::string(reason) + "  --》 \r\n  " +
                                          ClassName(typeid(T)) + "  里的字段 ：" + std::string(field) +
                                          "类型  对应不上值 " + cell + "路径" + path);
                            });
            records.emplace_back(id, std::move(record));
        }
        return records;
    }

private:
    // The kept lines, split into cells, in line order; repeated ids are reported and left out.
    [[nodiscard]] static std::vector<std::pair<int32_t, std::vector<std::string>>> ReadCsvToDic(
        const std::vector<std::string>& lines, const std::string& path);
};

}  // namespace lumatrek
