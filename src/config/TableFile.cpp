#include "src/config/TableFile.h"

#include <algorithm>

#include "src/config/BytesConverter.h"
#include "src/core/Sha256.h"

namespace lumatrek {

namespace {

// The check record in the stream's own encodings: the digest's name as a text, then the digest as a byte
// list, so the record says what it holds.
constexpr std::string_view digestName = "sha256";

std::vector<uint8_t> CheckRecord(std::span<const uint8_t> stream) {
    std::vector<uint8_t> record = *BytesConverter::GetBytes(digestName);
    const Sha256Digest digest = Sha256(stream);
    const std::vector<uint8_t> list =
        *BytesConverter::GetBytes(std::vector<uint8_t>(digest.begin(), digest.end()));
    record.insert(record.end(), list.begin(), list.end());
    return record;
}

// Every check record has the same length: the name's and the list's prefixes, the name and the digest.
constexpr size_t checkRecordSize = 2 + digestName.size() + 2 + std::tuple_size_v<Sha256Digest>;

}  // namespace

std::vector<uint8_t> SealTableStream(std::vector<uint8_t> stream) {
    const std::vector<uint8_t> record = CheckRecord(stream);
    stream.insert(stream.end(), record.begin(), record.end());
    return stream;
}

engine::Result<std::span<const uint8_t>> CheckedTableStream(std::span<const uint8_t> plain) {
    const std::vector<uint8_t> name = *BytesConverter::GetBytes(digestName);
    if (plain.size() < checkRecordSize ||
        !std::equal(name.begin(), name.end(), plain.end() - static_cast<std::ptrdiff_t>(checkRecordSize))) {
        return engine::Failure("no check record after the records");
    }
    const std::span<const uint8_t> stream = plain.first(plain.size() - checkRecordSize);
    const std::vector<uint8_t> expected = CheckRecord(stream);
    if (!std::equal(expected.begin(), expected.end(),
                    plain.end() - static_cast<std::ptrdiff_t>(checkRecordSize)))
        return engine::Failure("the records do not match their check record");
    return stream;
}

}  // namespace lumatrek
