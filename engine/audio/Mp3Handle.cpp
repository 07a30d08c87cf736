/*
 * Sets up a libmpg123 handle for float output and works out frame and tag positions from raw MP3
 * bytes without decoding them. The byte functions build on each other: FirstFrameStart begins
 * where AudioStart says the tag ends and tries LayerThreeFrameSize at successive offsets.
 * EndsEarly compares two lengths, so its caller must take the announced one before a scan replaces
 * it with the counted one.
 */
#include "engine/audio/Mp3Handle.h"

#include <algorithm>
#include <cstdint>

namespace engine {

Mp3Handle::Mp3Handle() {
    int status = MPG123_OK;
    handle = mpg123_new(nullptr, &status);
    // Construction does not throw here: Get() stays null, and callers must check it before using
    // the handle.
    if (handle == nullptr) {
        error = std::string("the MP3 decoder cannot start: ") + mpg123_plain_strerror(status);
        return;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_FLOAT, 0.0);
    // Float output at whatever rate and channel count the stream has.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
}

Mp3Handle::~Mp3Handle() {
    if (handle == nullptr) return;
    mpg123_close(handle);
    mpg123_delete(handle);
}

std::optional<size_t> LayerThreeFrameSize(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const auto b1 = static_cast<uint8_t>(bytes[1]);
    const auto b2 = static_cast<uint8_t>(bytes[2]);
    if (static_cast<uint8_t>(bytes[0]) != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const int version = (b1 >> 3) & 3;  // 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
    const int layer = (b1 >> 1) & 3;    // 1 is layer III
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr int mpeg1Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int mpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr int mpeg1Rates[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int kbps = mpeg1 ? mpeg1Kbps[bitrateIndex] : mpeg2Kbps[bitrateIndex];
    const int rate = mpeg1Rates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    const int padding = (b2 >> 1) & 1;
    // The division drops the fraction before padding adds its one byte: MPEG 1 at 128 kbps and
    // 44100 Hz gives 144 * 128000 / 44100 = 417, or 418 when padded.
    return static_cast<size_t>((mpeg1 ? 144 : 72) * kbps * 1000 / rate + padding);
}

size_t AudioStart(std::string_view bytes) {
    constexpr size_t id3HeaderSize = 10;
    if (bytes.size() < id3HeaderSize || bytes.substr(0, 3) != "ID3") return 0;
    size_t size = 0;
    // Tag sizes carry seven bits per byte, highest first: 00 00 02 01 is 2 * 128 + 1 = 257, so
    // audio starts at 267 without a footer.
    for (size_t i = 6; i < id3HeaderSize; ++i) size = (size << 7) | (static_cast<uint8_t>(bytes[i]) & 0x7F);
    const bool footer = (static_cast<uint8_t>(bytes[5]) & 0x10) != 0;
    return id3HeaderSize + size + (footer ? id3HeaderSize : 0);
}

std::optional<size_t> FirstFrameStart(std::string_view bytes) {
    constexpr size_t maxSyncSearch = 64 * 1024;
    const size_t start = AudioStart(bytes);
    // A tag claiming more than the data holds puts start past searchEnd, so the loop never runs
    // and substr stays in range.
    const size_t searchEnd = std::min(bytes.size(), start + maxSyncSearch);
    for (size_t at = start; at < searchEnd; ++at)
        if (LayerThreeFrameSize(bytes.substr(at))) return at;
    return std::nullopt;
}

bool EndsEarly(mpg123_handle* handle, off_t announced, off_t frames) {
    long delay = -1;
    double unused = 0.0;
    const bool exact = mpg123_getstate(handle, MPG123_ENC_DELAY, &delay, &unused) == MPG123_OK && delay >= 0;
    // Dividing before multiplying cannot overflow; an inexact 1005 allows anything from 900 up.
    return announced > 0 && (exact ? frames < announced : frames < announced / 10 * 9);
}

}  // namespace engine
