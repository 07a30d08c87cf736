// Deciphered table files: every sheet's decoder must take any bytes without a crash, and what it decodes
// must encode again; after one pass that drops repeated keys, encoding and decoding reach a fixed point.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "src/config/LanguageConfigure.h"
#include "src/config/PlayerConfigure.h"
#include "src/config/SceneColorConfigure.h"
#include "src/config/SceneConfigure.h"
#include "src/config/SongConfigure.h"
#include "src/config/TableCodec.h"

namespace {

template <class T>
std::vector<T> Records(const lumatrek::ConfigTable<T>& table) {
    std::vector<T> records;
    for (const auto& [key, record] : table.Entries()) records.push_back(record);
    return records;
}

// Decodes `bytes` and encodes the result; nothing when the bytes do not decode.
template <class T>
std::optional<std::vector<uint8_t>> Recode(std::span<const uint8_t> bytes) {
    const engine::Result<lumatrek::ConfigTable<T>> table = lumatrek::DecodeTable<T>(bytes);
    if (!table) {
        FUZZ_CHECK(!table.Error().empty());
        return std::nullopt;
    }
    engine::Result<std::vector<uint8_t>> encoded = lumatrek::EncodeTable(Records(table.Value()));
    // Decoded texts and lists are never longer than their int16 prefix allows, so they always encode.
    FUZZ_CHECK(encoded.Ok());
    return std::move(encoded).Value();
}

template <class T>
void CheckSheet(std::span<const uint8_t> bytes) {
    const std::optional<std::vector<uint8_t>> once = Recode<T>(bytes);
    if (!once) return;
    const std::optional<std::vector<uint8_t>> twice = Recode<T>(*once);
    FUZZ_CHECK(twice.has_value());
    const std::optional<std::vector<uint8_t>> thrice = Recode<T>(*twice);
    FUZZ_CHECK(thrice.has_value() && *thrice == *twice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    CheckSheet<lumatrek::SongConfigure>(bytes);
    CheckSheet<lumatrek::PlayerConfigure>(bytes);
    CheckSheet<lumatrek::SceneConfigure>(bytes);
    CheckSheet<lumatrek::SceneColorConfigure>(bytes);
    CheckSheet<lumatrek::LanguageConfigure>(bytes);
    return 0;
}
