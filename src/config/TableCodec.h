// Whole table streams (deciphered): an int16 record count, then for each record its key and its body.
// Used by the table loader and by the export tool.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Result.h"
#include "src/config/ByteSerialize.h"
#include "src/config/BytesConverter.h"
#include "src/config/ConfigTable.h"

namespace lumatrek {

// The table in `bytes`; a failure when it runs out before its count is read or when bytes are left after
// its last record (a damaged count). A count of 0 or less is an empty table.
template <TableRecord T>
[[nodiscard]] engine::Result<ConfigTable<T>> DecodeTable(std::span<const uint8_t> bytes) {
    BytesConverter bytesConverter(bytes, 0);
    const int16_t count = bytesConverter.PopShort();
    ConfigTable<T> table;
    // Every record takes at least two bytes, so a damaged count cannot make this reserve much.
    if (count > 0) table.Reserve(std::min(static_cast<size_t>(count), bytes.size() / 2));
    for (int16_t i = 0; i < count && !bytesConverter.Failed(); ++i) {
        KeyTypeOf<T> key{};
        ByteSerialize::ReadValue(bytesConverter, key);
        T record = ByteSerialize::DeserializationBytes<T>(bytesConverter);
        if (!bytesConverter.Failed()) table.Insert(key, std::move(record));
    }
    if (bytesConverter.Failed()) return engine::Failure(std::string(BytesConverter::shortText));
    if (const auto read = static_cast<size_t>(bytesConverter.StartIndex()); read != bytes.size()) {
        return engine::Failure(std::to_string(bytes.size() - read) + " bytes after the last record");
    }
    return table;
}

// The stream of `records` in their order, or why it cannot be encoded.
template <TableRecord T>
[[nodiscard]] engine::Result<std::vector<uint8_t>> EncodeTable(const std::vector<T>& records) {
    if (records.size() > BytesConverter::maxLength)
        return engine::Failure("a table holds at most 32767 records");
    std::vector<uint8_t> out = BytesConverter::GetBytes(static_cast<int16_t>(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        std::optional<std::vector<uint8_t>> body = ByteSerialize::SerializeObject(records[i]);
        if (!ByteSerialize::AppendValue(out, KeyOf(records[i])) || !body) {
            return engine::Failure("record " + std::to_string(i + 1) +
                                   " has a text or list longer than 32767");
        }
        out.insert(out.end(), body->begin(), body->end());
    }
    return out;
}

}  // namespace lumatrek
