/*
 * Turns MP3 bytes into float samples and a title by driving libmpg123 in feed mode. The
 * constructor feeds the whole input, then repeated Advance calls pull decoded blocks into one
 * growing sample buffer until the decoder runs dry, where Finish checks for a cut-off file and
 * reads the title. A failure at any stage is stored as text in the shared State and ends the
 * decode, so callers learn of it only from TakeResult, which has to wait until the decode is done.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/Mp3Handle.h"

namespace engine {

namespace {

// No MP3 frame yields more than a few dozen sample frames per byte (the thinnest, 8 kbit/s at 8 kHz,
// gives 8); with room to spare.
constexpr size_t maxFramesPerByte = 64;
// No layer III frame is longer (320 kbit/s at 32 kHz gives 1441 bytes).
constexpr size_t maxFrameBytes = 2048;

// Latin-1 byte values equal their Unicode code points, so bytes from 0x80 up become exactly two
// UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// Copies the text out, because the tag structures belong to the decoder handle. An ID3v2 title
// wins when it is not empty.
std::string TitleOf(mpg123_handle* handle) {
    mpg123_id3v1* v1 = nullptr;
    mpg123_id3v2* v2 = nullptr;
    if ((mpg123_meta_check(handle) & MPG123_ID3) == 0 || mpg123_id3(handle, &v1, &v2) != MPG123_OK) return {};
    // The fill count includes the terminating zero, so 1 means an empty title and the zero is left
    // out of the copy.
    if (v2 != nullptr && v2->title != nullptr && v2->title->fill > 1)
        return std::string(v2->title->p, v2->title->fill - 1);
    if (v1 == nullptr) return {};
    // The ID3v1 title is a fixed-width field that has no terminator when full; find then gives
    // npos and the min keeps the whole field.
    const std::string_view title(v1->title, sizeof v1->title);
    return Latin1ToUtf8(title.substr(0, std::min(title.find('\0'), title.size())));
}

}  // namespace

bool LooksLikeMp3(std::string_view bytes) {
    const std::optional<size_t> first = FirstFrameStart(bytes);
    if (!first) return false;
    // A second header right after the first, or the file ending with that one frame.
    const size_t next = *first + *LayerThreeFrameSize(bytes.substr(*first));
    // A first frame that reaches past the end is refused: with a 417-byte frame at 0, 417 bytes
    // pass, 416 do not, and more need a valid header at 417.
    return next == bytes.size() || (next < bytes.size() && LayerThreeFrameSize(bytes.substr(next)));
}

struct Mp3Decoding::State {
    Mp3Handle decoder;
    std::string name;
    size_t totalBytes = 0;
    // The file's last bytes, where a cut-off frame would be.
    std::string tail;
    std::vector<float> samples;
    long rate = 0;
    int channels = 0;
    double expectedSeconds = 0.0;
    std::vector<unsigned char> block = std::vector<unsigned char>(64 * 1024);
    std::string error;
    std::string title;
    bool done = false;

    // Drops the audio decoded so far and frees its memory, so a failed decode never yields a
    // partial clip. The text must not be empty, since TakeResult recognises a failure by it.
    void Fail(std::string text) {
        error = std::move(text);
        samples.clear();
        samples.shrink_to_fit();
        done = true;
    }
    [[nodiscard]] size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    // Bytes handed over and not yet decoded.
    [[nodiscard]] size_t BufferFill() const {
        long fill = 0;
        double unused = 0.0;
        if (mpg123_getstate(decoder.Get(), MPG123_BUFFERFILL, &fill, &unused) != MPG123_OK || fill < 0)
            return 0;
        return static_cast<size_t>(fill);
    }
    // Runs when the decoder reports a format, before samples of that format are appended; Advance
    // relies on the encoding check here when it reads the block as floats.
    void OnNewFormat() {
        mpg123_handle* handle = decoder.Get();
        int encoding = 0;
        mpg123_getformat(handle, &rate, &channels, &encoding);
        if (encoding != MPG123_ENC_FLOAT_32) return Fail("the MP3 decoder gave no float samples");
        if (rate <= 0 || channels <= 0) return;
        // Songs run to millions of samples: size the buffer once when the stream says its length, but
        // never beyond what the bytes can hold (a damaged tag may claim any length).
        const off_t length = mpg123_length(handle);
        // This caps the reservation: a 4000-byte stereo file claiming ten million frames reserves
        // 256,000 frames, or 512,000 floats.
        const size_t possible = totalBytes * maxFramesPerByte;
        if (length > 0) {
            samples.reserve(std::min(static_cast<size_t>(length), possible) * static_cast<size_t>(channels));
            expectedSeconds = static_cast<double>(length) / static_cast<double>(rate);
        }
    }
    void Finish() {
        done = true;
        if (channels <= 0 || rate <= 0 || samples.empty()) return Fail("the data holds no MP3 audio");
        mpg123_handle* handle = decoder.Get();
        if (EndsEarly(handle, mpg123_length(handle), static_cast<off_t>(Frames())))
            return Fail("the MP3 data ends early");
        // Without a tag a cut shows as a last frame whose header promises more bytes than are left.
        const size_t left = BufferFill();
        // The undecoded bytes are the last ones of the input, so they start `left` bytes before
        // the end of the tail. If 300 remain and their header asks for 417, the file was cut. The
        // bound also keeps the subtraction from wrapping.
        if (left > 0 && left <= tail.size()) {
            const std::optional<size_t> size =
                LayerThreeFrameSize(std::string_view(tail).substr(tail.size() - left));
            if (size && *size > left) return Fail("the MP3 data ends early");
        }
        // Read last, since an ID3v1 tag sits at the end of the file.
        title = TitleOf(handle);
    }
};

Mp3Decoding::Mp3Decoding(std::string_view bytes, std::string name) : state(std::make_unique<State>()) {
    State& s = *state;
    s.name = std::move(name);
    s.totalBytes = bytes.size();
    s.tail = bytes.substr(bytes.size() - std::min(bytes.size(), maxFrameBytes));
    mpg123_handle* handle = s.decoder.Get();
    if (handle == nullptr) {
        s.Fail(s.decoder.Error());
        return;
    }
    if (mpg123_open_feed(handle) != MPG123_OK) {
        s.Fail(std::string("the MP3 decoder cannot start: ") + mpg123_strerror(handle));
        return;
    }
    // Feeding everything at once lets the decoder see the whole stream, tag and end, before output.
    if (mpg123_feed(handle, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) !=
        MPG123_OK) {
        s.Fail(std::string("the MP3 data cannot be read: ") + mpg123_strerror(handle));
    }
}

// Defined here because destroying the unique_ptr needs the complete State.
Mp3Decoding::~Mp3Decoding() = default;

// Stops at the first block boundary at or past the request, so it may overshoot by up to one
// block. Until a format is known the rate is 0 and the loop goes on regardless.
bool Mp3Decoding::Advance(double seconds) {
    State& s = *state;
    if (s.done) return true;
    mpg123_handle* handle = s.decoder.Get();
    const size_t startFrames = s.Frames();
    while (!s.done) {
        if (s.rate > 0 &&
            static_cast<double>(s.Frames() - startFrames) >= seconds * static_cast<double>(s.rate))
            break;
        size_t produced = 0;
        const int status = mpg123_read(handle, s.block.data(), s.block.size(), &produced);
        if (status == MPG123_NEW_FORMAT) s.OnNewFormat();
        if (s.done) break;
        const auto* floats = reinterpret_cast<const float*>(s.block.data());
        // Appended before the status is judged, because the read that reports the end can still
        // carry samples. `produced` counts bytes, not floats.
        s.samples.insert(s.samples.end(), floats, floats + produced / sizeof(float));
        if (status == MPG123_OK || status == MPG123_NEW_FORMAT) continue;
        // All input was fed up front, so a decoder asking for more has reached the end.
        if (status == MPG123_NEED_MORE || status == MPG123_DONE) {
            s.Finish();
            break;
        }
        s.Fail(std::string("the MP3 data is damaged: ") + mpg123_strerror(handle));
    }
    return s.done;
}

void Mp3Decoding::AdvanceToEnd() {
    while (!Advance(60.0)) {
    }
}

bool Mp3Decoding::IsDone() const {
    return state->done;
}

float Mp3Decoding::Progress() const {
    const State& s = *state;
    // A failed decode also reports 1, as does empty input, which avoids dividing by zero.
    if (s.done || s.totalBytes == 0) return 1.0f;
    const size_t left = std::min(s.BufferFill(), s.totalBytes);
    return static_cast<float>(s.totalBytes - left) / static_cast<float>(s.totalBytes);
}

double Mp3Decoding::DecodedSeconds() const {
    const State& s = *state;
    return s.rate > 0 ? static_cast<double>(s.Frames()) / static_cast<double>(s.rate) : 0.0;
}

double Mp3Decoding::ExpectedSeconds() const {
    return state->expectedSeconds;
}

Result<DecodedMp3> Mp3Decoding::TakeResult() {
    State& s = *state;
    if (!s.done) return Failure("the MP3 is not decoded yet");
    if (!s.error.empty()) return Failure(s.error);
    return DecodedMp3{std::make_shared<AudioClip>(std::move(s.name), std::move(s.samples), s.channels,
                                                  static_cast<int>(s.rate)),
                      s.title};
}

Result<DecodedMp3> Mp3Decoder::Decode(std::string_view bytes, std::string name) {
    Mp3Decoding decoding(bytes, std::move(name));
    decoding.AdvanceToEnd();
    return decoding.TakeResult();
}

}  // namespace engine
