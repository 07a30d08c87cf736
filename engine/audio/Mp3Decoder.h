// MP3 to an audio clip with libmpg123: 32-bit float samples, interleaved, at the file's own rate and
// channel count. Gapless: the encoder delay and padding recorded in the file's tag are cut off. Decodes at
// once, or in slices of a few seconds of audio (so a frame tick is not held up by a whole song).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/audio/AudioClip.h"

namespace engine {

struct DecodedMp3 {
    std::shared_ptr<AudioClip> clip;  // never nullptr
    // The title tag (ID3v2, else ID3v1) in UTF-8; empty when the file has none.
    std::string title;
};

// Whether the bytes start as an MP3 file does: an optional ID3v2 tag, then two MPEG audio layer III frame
// headers one frame apart. Cheap; says nothing about the rest of the file.
[[nodiscard]] bool LooksLikeMp3(std::string_view bytes);

// One decode in slices: the bytes are handed to the decoder at once, the audio comes out on Advance.
class Mp3Decoding {
public:
    Mp3Decoding(std::string_view bytes, std::string name);
    ~Mp3Decoding();
    Mp3Decoding(const Mp3Decoding&) = delete;
    Mp3Decoding& operator=(const Mp3Decoding&) = delete;

    // Decodes about `seconds` more of audio; returns IsDone().
    bool Advance(double seconds);
    void AdvanceToEnd();
    [[nodiscard]] bool IsDone() const;
    // 0..1 of the bytes decoded.
    [[nodiscard]] float Progress() const;
    // Seconds of audio decoded so far.
    [[nodiscard]] double DecodedSeconds() const;
    // The length the stream's tag announces, known once the first frame is read; 0 without a tag (a guess
    // from the first frame's bitrate could be far off for a variable bitrate).
    [[nodiscard]] double ExpectedSeconds() const;
    // The clip once done without failure, the error otherwise; call once.
    [[nodiscard]] Result<DecodedMp3> TakeResult();

private:
    struct State;
    std::unique_ptr<State> state;
};

class Mp3Decoder {
public:
    [[nodiscard]] static Result<DecodedMp3> Decode(std::string_view bytes, std::string name);
};

}  // namespace engine
