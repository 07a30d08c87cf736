#include "src/core/DesCbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace lumatrek {

namespace {

enum class Direction { Encipher, Decipher };

// Adapters with the exact block-function type the CBC helpers call.
void EncipherBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

void DecipherBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

std::optional<std::vector<uint8_t>> Run(Direction direction, const DesBlock& key, DesBlock iv,
                                        std::span<const uint8_t> input) {
    if (input.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    des_ctx context{};
    // The return value only flags weak keys; the schedule is set up either way.
    static_cast<void>(des_set_key(&context, key.data()));
    std::vector<uint8_t> output(input.size());
    if (input.empty()) return output;
    if (direction == Direction::Encipher) {
        cbc_encrypt(&context, &EncipherBlocks, DES_BLOCK_SIZE, iv.data(), input.size(), output.data(),
                    input.data());
    } else {
        cbc_decrypt(&context, &DecipherBlocks, DES_BLOCK_SIZE, iv.data(), input.size(), output.data(),
                    input.data());
    }
    return output;
}

}  // namespace

std::optional<std::vector<uint8_t>> DesCbcEncipher(const DesBlock& key, const DesBlock& iv,
                                                   std::span<const uint8_t> plain) {
    return Run(Direction::Encipher, key, iv, plain);
}

std::optional<std::vector<uint8_t>> DesCbcDecipher(const DesBlock& key, const DesBlock& iv,
                                                   std::span<const uint8_t> cipher) {
    return Run(Direction::Decipher, key, iv, cipher);
}

}  // namespace lumatrek
