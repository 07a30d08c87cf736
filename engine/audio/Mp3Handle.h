// What the whole-file MP3 decoder and the streamed MP3 clip share: the libmpg123 handle set up for float
// output at the stream's own rate, the layer III frame arithmetic with the search for the first frame, and
// the test for a file cut short.
#pragma once

#include <mpg123.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Mp3Handle {
public:
    // Gapless float output at any rate, mono or stereo; Error() says why when it cannot start.
    Mp3Handle();
    ~Mp3Handle();
    Mp3Handle(const Mp3Handle&) = delete;
    Mp3Handle& operator=(const Mp3Handle&) = delete;

    [[nodiscard]] mpg123_handle* Get() const { return handle; }
    [[nodiscard]] const std::string& Error() const { return error; }

private:
    mpg123_handle* handle = nullptr;
    std::string error;
};

// The byte length of the layer III frame whose header starts `bytes`, or nothing when it is none.
[[nodiscard]] std::optional<size_t> LayerThreeFrameSize(std::string_view bytes);
// Where the audio starts: after an ID3v2 tag (and its footer) when there is one.
[[nodiscard]] size_t AudioStart(std::string_view bytes);
// Where the first layer III frame header is: the first one within 64 KiB of AudioStart (encoders may pad
// after the tag, but a real file's first frame is near), or nothing.
[[nodiscard]] std::optional<size_t> FirstFrameStart(std::string_view bytes);

// A stream whose encoder tag states its exact length must deliver all of it; one whose length comes from a
// frame count or a length frame alone, nearly all. `announced` is what the stream said before it was read.
[[nodiscard]] bool EndsEarly(mpg123_handle* handle, off_t announced, off_t frames);

}  // namespace engine
