// SHA-256 of a byte run: how the game tells a damaged file from a sound one and a file it already holds
// from a new one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumatrek {

using Sha256Digest = std::array<uint8_t, 32>;

[[nodiscard]] Sha256Digest Sha256(std::span<const uint8_t> bytes);
// Lower-case hexadecimal, 64 characters.
[[nodiscard]] std::string Sha256Hex(std::span<const uint8_t> bytes);
[[nodiscard]] std::string Sha256Hex(std::string_view bytes);

}  // namespace lumatrek
