/*
 * Runs nettle's DES in CBC mode over a caller's bytes and returns the result in a new buffer. Each
 * call builds its own key schedule and works on its own copy of the initialisation vector, so
 * nothing carries over from one call to the next.
 */
#include "src/core/DesCbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace lumatrek {

namespace {

// Adapters with the exact block-function type the CBC helpers call.
void EncipherBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

void DecipherBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

des_ctx ScheduleOf(const DesBlock& key) {
    des_ctx context{};
    // The return value only flags weak keys; the schedule is set up either way.
    static_cast<void>(des_set_key(&context, key.data()));
    return context;
}

}  // namespace

// `iv` is taken by value because nettle overwrites that buffer with the last cipher block as it
// chains; the caller's vector stays usable for the next call.
std::optional<std::vector<uint8_t>> DesCbcEncipher(const DesBlock& key, DesBlock iv,
                                                   std::span<const uint8_t> plain) {
    // Nettle asserts on a partial block, so the length is checked first: 16 bytes pass as two
    // blocks, 12 leave 4 over and give nothing.
    if (plain.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    const des_ctx context = ScheduleOf(key);
    std::vector<uint8_t> output(plain.size());
    if (!plain.empty()) {
        cbc_encrypt(&context, &EncipherBlocks, DES_BLOCK_SIZE, iv.data(), plain.size(), output.data(),
                    plain.data());
    }
    return output;
}

std::optional<std::vector<uint8_t>> DesCbcDecipher(const DesBlock& key, DesBlock iv,
                                                   std::span<const uint8_t> cipher) {
    if (cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    const des_ctx context = ScheduleOf(key);
    std::vector<uint8_t> output(cipher.size());
    // Empty input is a whole number of blocks, so it yields an empty vector, not the nullopt that
    // marks a bad length.
    if (!cipher.empty()) {
        cbc_decrypt(&context, &DecipherBlocks, DES_BLOCK_SIZE, iv.data(), cipher.size(), output.data(),
                    cipher.data());
    }
    return output;
}

}  // namespace lumatrek
