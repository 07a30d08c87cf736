// A table file as the content build writes it and the game reads it: the table stream, then a check
// record holding the SHA-256 of the stream, all enciphered. Readers that stop after the last record never
// see the check record, so the stream itself keeps its layout; the game refuses a file whose records no
// longer match it, and text that is not UTF-8, instead of showing damaged values.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Result.h"
#include "engine/reflect/Fields.h"
#include "engine/text/Utf8.h"
#include "src/config/ConfigTable.h"
#include "src/config/TableCodec.h"
#include "src/core/GameTools.h"

namespace lumatrek {

// `stream` followed by its check record.
[[nodiscard]] std::vector<uint8_t> SealTableStream(std::vector<uint8_t> stream);
// The stream before the check record; a failure when the record is missing or does not match.
[[nodiscard]] engine::Result<std::span<const uint8_t>> CheckedTableStream(std::span<const uint8_t> plain);

// The enciphered, sealed file of `records`.
template <TableRecord T>
[[nodiscard]] engine::Result<std::vector<uint8_t>> MakeTableFile(const std::vector<T>& records) {
    engine::Result<std::vector<uint8_t>> stream = EncodeTable(records);
    if (!stream) return engine::Failure(stream.Error());
    return GameTools::Encrypt(SealTableStream(std::move(stream).Value()));
}

// The table of a file's bytes; the failure says why the file is refused.
template <TableRecord T>
[[nodiscard]] engine::Result<ConfigTable<T>> OpenTableFile(std::span<const uint8_t> file) {
    const std::optional<std::vector<uint8_t>> plain =
        GameTools::Decrypt(std::vector<uint8_t>(file.begin(), file.end()));
    if (!plain) return engine::Failure("the table file does not decipher (wrong key or damaged file)");
    const engine::Result<std::span<const uint8_t>> stream = CheckedTableStream(*plain);
    if (!stream) return engine::Failure("the table file is damaged (" + stream.Error() + ")");
    engine::Result<ConfigTable<T>> table = DecodeTable<T>(stream.Value());
    if (!table) return engine::Failure("the table file is damaged (" + table.Error() + ")");
    return std::move(table).Value();
}

// Fails when a text field (or an entry of a text list) is not UTF-8, naming each: "text that is not UTF-8
// in record 1 name, record 2 arr[0]".
template <TableRecord T>
[[nodiscard]] engine::Result<void> CheckUtf8Fields(const ConfigTable<T>& table) {
    std::string bad;
    const auto add = [&](size_t number, const std::string& field) {
        bad += (bad.empty() ? "" : ", ") + ("record " + std::to_string(number) + " " + field);
    };
    size_t number = 0;
    for (const auto& [key, record] : table.Entries()) {
        ++number;
        engine::ForEachField(record, [&](std::string_view name, const auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                if (!engine::IsValidUtf8(value)) add(number, std::string(name));
            } else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
                for (size_t i = 0; i < value.size(); ++i) {
                    if (!engine::IsValidUtf8(value[i]))
                        add(number, std::string(name) + "[" + std::to_string(i) + "]");
                }
            }
        });
    }
    if (bad.empty()) return {};
    return engine::Failure("text that is not UTF-8 in " + bad);
}

}  // namespace lumatrek
