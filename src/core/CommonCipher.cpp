#include <algorithm>

#include "engine/Engine.h"
#include "src/core/Common.h"

namespace lumatrek {

namespace {

// The value itself is never logged: it is the secret of every table and save.
std::string ReadCipherSetting(std::string_view key, std::string_view fallback) {
    engine::Engine& engine = engine::Engine::Current();
    std::string value = engine.GetSettings().GetString(key, fallback);
    const bool ascii = std::all_of(value.begin(), value.end(), [](char c) { return c > 0x20 && c < 0x7f; });
    if (value.size() == 8 && ascii) return value;
    engine.GetLog().Error("the setting is not 8 ASCII characters, the built-in value is used: " +
                          std::string(key));
    return std::string(fallback);
}

}  // namespace

std::string Common::StrKey() {
    return ReadCipherSetting("cipher.key", DefaultStrKey);
}

std::string Common::StrIV() {
    return ReadCipherSetting("cipher.iv", DefaultStrIV);
}

}  // namespace lumatrek
