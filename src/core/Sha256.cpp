/*
 * Hashes a byte run with Nettle and can spell the digest as text. The two hex forms share one
 * path, since the string overload views its characters as bytes.
 */
#include "src/core/Sha256.h"

#include <nettle/sha2.h>

namespace lumatrek {

Sha256Digest Sha256(std::span<const uint8_t> bytes) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    Sha256Digest digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

std::string Sha256Hex(std::span<const uint8_t> bytes) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : Sha256(bytes)) {
        // High half first, so the byte 0xaf becomes "af".
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

std::string Sha256Hex(std::string_view bytes) {
    return Sha256Hex(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace lumatrek
