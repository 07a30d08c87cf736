#include "src/core/DesCbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <thread>

namespace lumatrek {

namespace {

// In CBC each plain block needs only its own and the previous cipher block, so a large input (a whole table)
// is deciphered in slices at once; below this size starting a thread costs more than it saves.
constexpr size_t bytesPerSlice = 8 * 1024;
constexpr size_t maxSlices = 8;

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

// `chain` is the IV or, inside the input, the cipher block before the slice.
void DecipherSlice(const des_ctx& context, const uint8_t* chain, std::span<const uint8_t> slice,
                   uint8_t* out) {
    DesBlock iv{};
    std::copy_n(chain, iv.size(), iv.begin());
    cbc_decrypt(&context, &DecipherBlocks, DES_BLOCK_SIZE, iv.data(), slice.size(), out, slice.data());
}

[[nodiscard]] size_t SliceCount(size_t size) {
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    return std::clamp<size_t>(size / bytesPerSlice, 1, std::min(cores, maxSlices));
}

}  // namespace

std::optional<std::vector<uint8_t>> DesCbcEncipher(const DesBlock& key, DesBlock iv,
                                                   std::span<const uint8_t> plain) {
    if (plain.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    const des_ctx context = ScheduleOf(key);
    std::vector<uint8_t> output(plain.size());
    if (!plain.empty()) {
        cbc_encrypt(&context, &EncipherBlocks, DES_BLOCK_SIZE, iv.data(), plain.size(), output.data(),
                    plain.data());
    }
    return output;
}

std::optional<std::vector<uint8_t>> DesCbcDecipher(const DesBlock& key, const DesBlock& iv,
                                                   std::span<const uint8_t> cipher) {
    if (cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    const des_ctx context = ScheduleOf(key);
    std::vector<uint8_t> output(cipher.size());
    if (cipher.empty()) return output;
    const size_t blocks = cipher.size() / DES_BLOCK_SIZE;
    const size_t slices = SliceCount(cipher.size());
    const size_t sliceBytes = (blocks + slices - 1) / slices * DES_BLOCK_SIZE;
    {
        std::vector<std::jthread> workers;
        for (size_t start = sliceBytes; start < cipher.size(); start += sliceBytes) {
            const std::span<const uint8_t> slice =
                cipher.subspan(start, std::min(sliceBytes, cipher.size() - start));
            workers.emplace_back([&context, &cipher, &output, slice, start] {
                DecipherSlice(context, cipher.data() + start - DES_BLOCK_SIZE, slice, output.data() + start);
            });
        }
        DecipherSlice(context, iv.data(), cipher.first(std::min(sliceBytes, cipher.size())), output.data());
    }
    return output;
}

}  // namespace lumatrek
