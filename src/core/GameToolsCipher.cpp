/*
 * Turns text or bytes into DES-CBC cipher data and back. The text forms wrap the byte forms in
 * Base64, and on the way back a failure at any stage ends in nullopt. Both directions take key and
 * start vector from Common, so data can be read back only while those stay the same.
 */
#include <nettle/base64.h>

#include <algorithm>

#include "src/core/Common.h"
#include "src/core/DesCbc.h"
#include "src/core/GameTools.h"

namespace lumatrek {

namespace {

constexpr size_t blockSize = 8;

// Takes the first 8 bytes; shorter text is filled up with zero bytes.
DesBlock BlockOf(const std::string& text) {
    DesBlock block{};
    std::copy_n(text.begin(), std::min(text.size(), block.size()), block.begin());
    return block;
}

std::string ToBase64(const std::vector<uint8_t>& bytes) {
    // The raw encoder writes no terminator, so the string has exactly the encoded length: 5 bytes
    // make 8 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict standard Base64: whole quads, "=" only as the last one or two characters, no line breaks.
std::optional<std::vector<uint8_t>> FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // "==" has to be tested first, as it also ends with "=".
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsBase64Letter)) {
        return std::nullopt;
    }
    base64_decode_ctx context{};
    base64_decode_init(&context);
    // An upper bound, cut to the real length below: 8 characters reserve 6 bytes, but with "==" at
    // the end they decode to 4.
    std::vector<uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
    size_t length = bytes.size();
    if (base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) != 1 ||
        base64_decode_final(&context) != 1) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

std::string GameTools::Encrypt(const std::string& str) {
    return ToBase64(Encrypt(std::vector<uint8_t>(str.begin(), str.end())));
}

std::optional<std::string> GameTools::Decrypt(const std::string& str) {
    const std::optional<std::vector<uint8_t>> cipher = FromBase64(str);
    if (!cipher) return std::nullopt;
    const std::optional<std::vector<uint8_t>> plain = Decrypt(*cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

// 5 bytes gain three bytes of value 3; 8 bytes gain a whole block of value 8, so the count can be
// read back from the last byte.
std::vector<uint8_t> GameTools::Encrypt(const std::vector<uint8_t>& arr) {
    // PKCS#7 always adds 1 to 8 bytes, each holding the count.
    const auto padding = static_cast<uint8_t>(blockSize - arr.size() % blockSize);
    std::vector<uint8_t> padded = arr;
    padded.insert(padded.end(), padding, padding);
    // The padded length is always whole blocks, so the step cannot refuse it.
    return *DesCbcEncipher(BlockOf(Common::StrKey()), BlockOf(Common::StrIV()), padded);
}

std::optional<std::vector<uint8_t>> GameTools::Decrypt(const std::vector<uint8_t>& byteArr) {
    // Empty Base64 text decodes to no bytes and ends here, before back() would need a last byte.
    if (byteArr.empty()) return std::nullopt;
    std::optional<std::vector<uint8_t>> plain =
        DesCbcDecipher(BlockOf(Common::StrKey()), BlockOf(Common::StrIV()), byteArr);
    if (!plain) return std::nullopt;
    const uint8_t padding = plain->back();
    // This range check must come before the count is used to step back from the end.
    if (padding == 0 || padding > blockSize) return std::nullopt;
    if (!std::all_of(plain->end() - padding, plain->end(), [&](uint8_t b) { return b == padding; })) {
        return std::nullopt;
    }
    // A lone block of eight 8s leaves an empty result, which is valid and distinct from nullopt.
    plain->resize(plain->size() - padding);
    return plain;
}

}  // namespace lumatrek
