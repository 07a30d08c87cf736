// MP3 files as downloaded or cached, through the decoder every song and sound goes through: any bytes
// give a clip or an error, and a clip holds whole frames of finite samples at a real rate; the quick look
// at a player's file takes any bytes too.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/Mp3Decoder.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A player's own file is looked at before it is decoded.
    static_cast<void>(engine::LooksLikeMp3(bytes));
    const engine::Result<engine::DecodedMp3> decoded = engine::Mp3Decoder::Decode(bytes, "fuzz");
    if (!decoded) {
        FUZZ_CHECK(!decoded.Error().empty());
        return 0;
    }
    FUZZ_CHECK(decoded.Value().clip != nullptr);
    const engine::AudioClip& clip = *decoded.Value().clip;
    FUZZ_CHECK(clip.Channels() > 0 && clip.SampleRate() > 0);
    FUZZ_CHECK(clip.Samples().size() % static_cast<size_t>(clip.Channels()) == 0);
    FUZZ_CHECK(
        std::all_of(clip.Samples().begin(), clip.Samples().end(), [](float s) { return std::isfinite(s); }));
    return 0;
}
