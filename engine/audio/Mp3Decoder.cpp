#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// No MP3 frame yields more than a few dozen sample frames per byte (the thinnest, 8 kbit/s at 8 kHz,
// gives 8); with room to spare.
constexpr size_t maxFramesPerByte = 64;

class DecoderHandle {
public:
    DecoderHandle() : handle(mpg123_new(nullptr, &status)) {}
    ~DecoderHandle() {
        if (handle != nullptr) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
    }
    DecoderHandle(const DecoderHandle&) = delete;
    DecoderHandle& operator=(const DecoderHandle&) = delete;

    [[nodiscard]] mpg123_handle* Get() const { return handle; }
    [[nodiscard]] int Status() const { return status; }

private:
    int status = MPG123_OK;
    mpg123_handle* handle;
};

Mp3DecodeResult Failure(std::string text) {
    return {nullptr, std::move(text)};
}

}  // namespace

Mp3DecodeResult Mp3Decoder::Decode(std::string_view bytes, std::string name) {
    const DecoderHandle decoder;
    mpg123_handle* handle = decoder.Get();
    if (handle == nullptr)
        return Failure(std::string("the MP3 decoder cannot start: ") +
                       mpg123_plain_strerror(decoder.Status()));
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_FLOAT, 0.0);
    // Float output at whatever rate and channel count the stream has.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    if (mpg123_open_feed(handle) != MPG123_OK)
        return Failure(std::string("the MP3 decoder cannot start: ") + mpg123_strerror(handle));

    // Feeding everything at once lets the decoder see the whole stream, tag and end, before output.
    if (mpg123_feed(handle, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) !=
        MPG123_OK) {
        return Failure(std::string("the MP3 data cannot be read: ") + mpg123_strerror(handle));
    }
    std::vector<float> samples;
    long rate = 0;
    int channels = 0;
    std::vector<unsigned char> block(64 * 1024);
    for (;;) {
        size_t produced = 0;
        const int status = mpg123_read(handle, block.data(), block.size(), &produced);
        if (status == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(handle, &rate, &channels, &encoding);
            if (encoding != MPG123_ENC_FLOAT_32) return Failure("the MP3 decoder gave no float samples");
            // Songs run to millions of samples: size the buffer once when the stream says its length, but
            // never beyond what the bytes can hold (a damaged tag may claim any length).
            if (const off_t length = mpg123_length(handle); length > 0 && channels > 0) {
                const size_t possible = bytes.size() * maxFramesPerByte;
                samples.reserve(std::min(static_cast<size_t>(length), possible) *
                                static_cast<size_t>(channels));
            }
        }
        const auto* floats = reinterpret_cast<const float*>(block.data());
        samples.insert(samples.end(), floats, floats + produced / sizeof(float));
        if (status == MPG123_OK || status == MPG123_NEW_FORMAT) continue;
        if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
        return Failure(std::string("the MP3 data is damaged: ") + mpg123_strerror(handle));
    }
    if (channels <= 0 || rate <= 0 || samples.empty()) return Failure("the data holds no MP3 audio");
    // A stream whose tag states its length must deliver all of it; less means a cut-off file.
    long delay = -1;
    if (mpg123_getstate(handle, MPG123_ENC_DELAY, &delay, nullptr) == MPG123_OK && delay >= 0) {
        const off_t announced = mpg123_length(handle);
        const auto frames = static_cast<off_t>(samples.size() / static_cast<size_t>(channels));
        if (announced > 0 && frames < announced) return Failure("the MP3 data ends early");
    }
    return {
        std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, static_cast<int>(rate)),
        {}};
}

}  // namespace engine
