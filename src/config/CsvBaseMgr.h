// Base of a manager of one CSV table among the built-in text resources: reads it on first use, once,
// with the lenient reader, and answers from the cache after that.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "src/config/CsvDataTools.h"

namespace lumatrek {

template <engine::Reflected T>
class CsvBaseMgr {
public:
    virtual ~CsvBaseMgr() = default;

    // The records in line order.
    [[nodiscard]] std::vector<T> GetData() {
        std::vector<T> records;
        for (const auto& [id, record] : Load()) records.push_back(record);
        return records;
    }
    // Nothing when the id is not in the table.
    [[nodiscard]] std::optional<T> GetSingleData(int32_t id) {
        const CsvRecords<T>& records = Load();
        const auto found =
            std::find_if(records.begin(), records.end(), [&](const auto& each) { return each.first == id; });
        if (found == records.end()) return std::nullopt;
        return found->second;
    }

protected:
    // Resource path of the CSV text.
    [[nodiscard]] virtual std::string filePath() const = 0;

private:
    const CsvRecords<T>& Load() {
        if (!Datas) Datas = CsvDataTools::ReadCsvData<T>(filePath());
        return *Datas;
    }

    std::optional<CsvRecords<T>> Datas;
};

}  // namespace lumatrek
