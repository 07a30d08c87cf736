// DES in CBC mode over whole 8-byte blocks, without padding: the raw step under the game's cipher.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumatrek {

using DesBlock = std::array<uint8_t, 8>;

// Enciphers `plain` (a whole number of blocks) with a fresh state from `key` and `iv`; nothing otherwise.
[[nodiscard]] std::optional<std::vector<uint8_t>> DesCbcEncipher(const DesBlock& key, DesBlock iv,
                                                                 std::span<const uint8_t> plain);
// Deciphers `cipher` (a whole number of blocks) the same way, on the calling thread.
[[nodiscard]] std::optional<std::vector<uint8_t>> DesCbcDecipher(const DesBlock& key, DesBlock iv,
                                                                 std::span<const uint8_t> cipher);

}  // namespace lumatrek
