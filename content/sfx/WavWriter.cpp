/*
 * Encodes stereo audio as a 16-bit PCM WAV held in memory. libsndfile does the encoding and
 * reaches a growing string through five callbacks, which behave like a file with one shared read
 * and write position. EncodeWav interleaves the channels, writes them in one call, closes the
 * encoder and returns the string.
 */
#include "content/sfx/WavWriter.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace sfx {
namespace {

// The growing byte buffer libsndfile writes into through its virtual file calls.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_CUR   ? file->position
                            : whence == SEEK_END ? static_cast<sf_count_t>(file->bytes.size())
                                                 : 0;
    // A target before the start is held at 0. One past the end is allowed, and Write then fills
    // the gap with zeros.
    file->position = std::max<sf_count_t>(0, base + offset);
    return file->position;
}

sf_count_t Read(void* target, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t available = static_cast<sf_count_t>(file->bytes.size()) - file->position;
    // Past the end the available count is negative; the inner max makes it 0, since clamp needs
    // its upper bound not to lie below the lower one.
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, std::max<sf_count_t>(0, available));
    std::memcpy(target, file->bytes.data() + file->position, static_cast<size_t>(taken));
    file->position += taken;
    return taken;
}

sf_count_t Write(const void* source, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const size_t end = static_cast<size_t>(file->position + count);
    // Grows only when the write passes the end, so going back to update the header overwrites
    // bytes in place and keeps the audio after it.
    if (file->bytes.size() < end) file->bytes.resize(end, '\0');
    std::memcpy(file->bytes.data() + file->position, source, static_cast<size_t>(count));
    file->position += count;
    return count;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

}  // namespace

engine::Result<std::string> EncodeWav(const synth::StereoAudio& audio) {
    // The loop below indexes both channels with one frame count, so they must be equally long.
    if (audio.left.size() != audio.right.size()) return engine::Failure("the two channels differ in length");
    MemoryFile file;
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* handle = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (handle == nullptr)
        return engine::Failure(std::string("the WAV encoder did not start: ") + sf_strerror(nullptr));
    std::vector<float> interleaved(audio.Frames() * 2);
    for (size_t i = 0; i < audio.Frames(); ++i) {
        // Frame i fills slots 2i and 2i + 1, left first: frame 3 goes to 6 and 7.
        interleaved[2 * i] = audio.left[i];
        interleaved[2 * i + 1] = audio.right[i];
    }
    const sf_count_t written =
        sf_writef_float(handle, interleaved.data(), static_cast<sf_count_t>(audio.Frames()));
    // The message is copied before sf_close, which frees the handle. The close must come before
    // the bytes are returned, because it completes the WAV header.
    const std::string error = sf_strerror(handle);
    sf_close(handle);
    if (written != static_cast<sf_count_t>(audio.Frames()))
        return engine::Failure("the WAV encoder failed: " + error);
    return file.bytes;
}

}  // namespace sfx
