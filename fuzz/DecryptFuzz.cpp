// Both forms of the cipher's reverse on any input: no crash, and whatever deciphers enciphers back to
// exactly the bytes it came from (the text form: to a text that deciphers to the same plain text).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "src/core/GameTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The key and vector come from the engine's settings; their defaults are the game's.
    static const engine::Engine engine;
    const std::vector<uint8_t> bytes(data, data + size);
    if (const std::optional<std::vector<uint8_t>> plain = lumatrek::GameTools::Decrypt(bytes)) {
        FUZZ_CHECK(lumatrek::GameTools::Encrypt(*plain) == bytes);
    }
    const std::string text(bytes.begin(), bytes.end());
    if (const std::optional<std::string> plain = lumatrek::GameTools::Decrypt(text)) {
        FUZZ_CHECK(lumatrek::GameTools::Decrypt(lumatrek::GameTools::Encrypt(*plain)) == plain);
    }
    return 0;
}
