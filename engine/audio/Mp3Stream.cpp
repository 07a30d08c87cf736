#include "engine/audio/Mp3Stream.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/audio/Mp3Handle.h"

namespace engine {

namespace {

// The bytes as a file for libmpg123's reader callbacks.
struct MemoryFile {
    std::shared_ptr<const std::string> bytes;
    size_t at = 0;
};

mpg123_ssize_t ReadMemory(void* file, void* buffer, size_t size) {
    auto& memory = *static_cast<MemoryFile*>(file);
    const size_t count = std::min(size, memory.bytes->size() - memory.at);
    std::memcpy(buffer, memory.bytes->data() + memory.at, count);
    memory.at += count;
    return static_cast<mpg123_ssize_t>(count);
}

off_t SeekMemory(void* file, off_t offset, int whence) {
    auto& memory = *static_cast<MemoryFile*>(file);
    const off_t base = whence == SEEK_CUR   ? static_cast<off_t>(memory.at)
                       : whence == SEEK_END ? static_cast<off_t>(memory.bytes->size())
                                            : 0;
    const off_t target = base + offset;
    if (target < 0 || target > static_cast<off_t>(memory.bytes->size())) return -1;
    memory.at = static_cast<size_t>(target);
    return target;
}

// Whether the last frame's header promises more bytes than the file holds: a file cut mid-frame, which
// no length tag tells. Frames are walked by their headers from the first one; anything that is no frame
// header (a trailing tag) ends the walk. Without a first frame there is nothing to walk, and the decoder
// alone judges the data.
bool LastFrameCut(std::string_view bytes) {
    const std::optional<size_t> first = FirstFrameStart(bytes);
    if (!first) return false;
    size_t at = *first;
    while (at < bytes.size()) {
        const std::optional<size_t> size = LayerThreeFrameSize(bytes.substr(at));
        if (!size) return false;
        if (*size > bytes.size() - at) return true;
        at += *size;
    }
    return false;
}

class Mp3ClipStream final : public ClipStream {
public:
    explicit Mp3ClipStream(std::shared_ptr<const std::string> bytes) : file{std::move(bytes)} {}

    // The reading from the start, with the stream's format; Error() when it cannot be had.
    [[nodiscard]] std::string Open() {
        mpg123_handle* handle = decoder.Get();
        if (handle == nullptr) return decoder.Error();
        if (mpg123_replace_reader_handle(handle, &ReadMemory, &SeekMemory, nullptr) != MPG123_OK ||
            mpg123_open_handle(handle, &file) != MPG123_OK)
            return std::string("the MP3 data cannot be read: ") + mpg123_strerror(handle);
        int encoding = 0;
        if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0)
            return "the data holds no MP3 audio";
        if (encoding != MPG123_ENC_FLOAT_32) return "the MP3 decoder gave no float samples";
        return {};
    }

    // Reads every frame header for the exact length, and checks it against what the stream announced.
    [[nodiscard]] std::string Measure(off_t& frames) {
        mpg123_handle* handle = decoder.Get();
        const off_t announced = mpg123_length(handle);
        if (mpg123_scan(handle) != MPG123_OK)
            return std::string("the MP3 data is damaged: ") + mpg123_strerror(handle);
        frames = mpg123_length(handle);
        if (frames <= 0) return "the data holds no MP3 audio";
        if (EndsEarly(handle, announced, frames) || LastFrameCut(*file.bytes))
            return "the MP3 data ends early";
        return {};
    }

    size_t Read(std::span<float> interleaved) override {
        const auto width = static_cast<size_t>(channels);
        size_t filled = 0;
        const size_t wanted = interleaved.size() / width * width;
        while (filled < wanted) {
            size_t produced = 0;
            const int status = mpg123_read(decoder.Get(), interleaved.data() + filled,
                                           (wanted - filled) * sizeof(float), &produced);
            filled += produced / sizeof(float);
            if (status != MPG123_OK && status != MPG123_NEW_FORMAT) break;
        }
        return filled / width;
    }

    bool Seek(int64_t frame) override {
        return mpg123_seek(decoder.Get(), static_cast<off_t>(frame), SEEK_SET) >= 0;
    }

    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] long Rate() const { return rate; }

private:
    Mp3Handle decoder;
    MemoryFile file;
    long rate = 0;
    int channels = 0;
};

}  // namespace

Result<std::shared_ptr<AudioClip>> OpenMp3Clip(std::string bytes, std::string name) {
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    Mp3ClipStream probe(shared);
    if (std::string problem = probe.Open(); !problem.empty()) return Failure(std::move(problem));
    off_t frames = 0;
    if (std::string problem = probe.Measure(frames); !problem.empty()) return Failure(std::move(problem));
    AudioClip::StreamOpener open = [shared]() -> std::unique_ptr<ClipStream> {
        auto stream = std::make_unique<Mp3ClipStream>(shared);
        if (!stream->Open().empty()) return nullptr;
        return stream;
    };
    return std::make_shared<AudioClip>(std::move(name), std::move(open), static_cast<size_t>(frames),
                                       probe.Channels(), static_cast<int>(probe.Rate()));
}

}  // namespace engine
