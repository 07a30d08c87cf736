// Shared helpers of the game: the cipher for tables and saves. (Template loading and panel tweens join
// this class in their own source file.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumatrek {

class GameTools {
public:
    // UTF-8 text -> DES-CBC with PKCS#7 padding -> standard Base64.
    [[nodiscard]] static std::string Encrypt(const std::string& str);
    // The reverse; nothing when the Base64, the block count or the padding is wrong.
    [[nodiscard]] static std::optional<std::string> Decrypt(const std::string& str);
    [[nodiscard]] static std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& arr);
    [[nodiscard]] static std::optional<std::vector<uint8_t>> Decrypt(const std::vector<uint8_t>& byteArr);
};

}  // namespace lumatrek
