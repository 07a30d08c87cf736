// Writes reflected records whose fields are all numbers as CSV: a header row naming the fields in
// declaration order, then a row per record; numbers use a decimal point and every line ends in '\n'.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Result.h"
#include "engine/reflect/Fields.h"
#include "engine/text/ParseNumber.h"

namespace lumatrek {

template <engine::Reflected Record>
[[nodiscard]] std::string CsvHeader() {
    std::string line;
    const Record record{};
    engine::ForEachField(record, [&](std::string_view name, const auto&) {
        if (!line.empty()) line += ',';
        line += name;
    });
    return line;
}

template <class Number>
void AppendCsvNumber(std::string& line, Number value) {
    char text[64];
    std::to_chars_result written{};
    if constexpr (std::is_floating_point_v<Number>) {
        // The shortest text that reads back as the same value, never in exponent form.
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    } else {
        written = std::to_chars(text, text + sizeof text, value);
    }
    line.append(text, written.ptr);
}

template <engine::Reflected Record>
[[nodiscard]] std::string CsvLine(const Record& record) {
    std::string line;
    bool first = true;
    engine::ForEachField(record, [&](std::string_view, const auto& value) {
        if (!first) line += ',';
        first = false;
        AppendCsvNumber(line, value);
    });
    return line;
}

template <engine::Reflected Record>
[[nodiscard]] std::string CsvText(const std::vector<Record>& records) {
    std::string text = CsvHeader<Record>() + '\n';
    for (const Record& record : records) text += CsvLine(record) + '\n';
    return text;
}

// The record of one data line, without its line end; a failure names the column.
template <engine::Reflected Record>
[[nodiscard]] engine::Result<Record> ParseCsvLine(std::string_view line) {
    Record record{};
    size_t start = 0;
    size_t column = 0;
    std::string error;
    engine::ForEachField(record, [&](std::string_view name, auto& value) {
        if (!error.empty()) return;
        if (start > line.size()) {
            error = "the column " + std::string(name) + " is missing";
            return;
        }
        const size_t comma = std::min(line.find(',', start), line.size());
        const std::string_view cell = line.substr(start, comma - start);
        using Value = std::remove_cvref_t<decltype(value)>;
        const std::optional<Value> parsed = engine::ParseNumber<Value>(cell);
        bool usable = parsed.has_value();
        if constexpr (std::is_floating_point_v<Value>) usable = usable && std::isfinite(*parsed);
        if (!usable) {
            error = "the " + std::string(name) + " \"" + std::string(cell) + "\" is not a number";
            return;
        }
        value = *parsed;
        start = comma + 1;
        ++column;
    });
    if (!error.empty()) return engine::Failure(error);
    if (start <= line.size())
        return engine::Failure("the line has more than " + std::to_string(column) + " columns");
    return record;
}

}  // namespace lumatrek
