// Cuts and glues MP3 files frame by frame for the added-song tests (44.1 kHz MPEG-1 layer III, as the
// synthesiser writes them): without the length tag, the first seconds, or copies glued into a longer song.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// The byte length of the MPEG-1 layer III frame at `at`, 0 when none is there.
inline size_t Mpeg1FrameSize(const std::string& mp3, size_t at) {
    if (at + 4 > mp3.size() || static_cast<uint8_t>(mp3[at]) != 0xFF ||
        (static_cast<uint8_t>(mp3[at + 1]) & 0xFE) != 0xFA)
        return 0;
    static constexpr int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    const auto b2 = static_cast<uint8_t>(mp3[at + 2]);
    return static_cast<size_t>(144 * kbps[b2 >> 4] * 1000 / 44100 + ((b2 >> 1) & 1));
}

// The song without its length tag (the first frame, which carries no audio): a plain stream of frames.
inline std::string WithoutLengthTag(const std::string& mp3) {
    const size_t first = Mpeg1FrameSize(mp3, 0);
    const bool tagged = mp3.find("Info") < first || mp3.find("Xing") < first;
    return tagged ? mp3.substr(first) : mp3;
}

// The first `seconds` of the song as a tag-less stream cut between two frames.
inline std::string FirstSeconds(const std::string& mp3, double seconds) {
    const std::string plain = WithoutLengthTag(mp3);
    const auto frames = static_cast<size_t>(seconds * 44100.0 / 1152.0);
    size_t at = 0;
    for (size_t i = 0; i < frames; ++i) {
        const size_t size = Mpeg1FrameSize(plain, at);
        if (size == 0) break;
        at += size;
    }
    return plain.substr(0, at);
}

// A tag-less stream `times` as long: frames glue together into one longer song.
inline std::string Repeated(const std::string& mp3, int times) {
    const std::string plain = WithoutLengthTag(mp3);
    std::string joined;
    for (int i = 0; i < times; ++i) joined += plain;
    return joined;
}

}  // namespace testsupport
