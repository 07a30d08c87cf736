#include "engine/audio/WavDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// libsndfile reads through these callbacks straight from the bytes in memory.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    const sf_count_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? size : 0;
    file.at = std::clamp<sf_count_t>(base + offset, 0, size);
    return file.at;
}

sf_count_t Read(void* into, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const sf_count_t taken =
        std::clamp<sf_count_t>(count, 0, static_cast<sf_count_t>(file.bytes.size()) - file.at);
    std::memcpy(into, file.bytes.data() + file.at, static_cast<size_t>(taken));
    file.at += taken;
    return taken;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->at;
}

class SoundFile {
public:
    explicit SoundFile(MemoryFile& file) {
        SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
        handle = sf_open_virtual(&io, SFM_READ, &info, &file);
    }
    ~SoundFile() {
        if (handle != nullptr) sf_close(handle);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    [[nodiscard]] SNDFILE* Get() const { return handle; }
    [[nodiscard]] const SF_INFO& Info() const { return info; }

private:
    SF_INFO info{};
    SNDFILE* handle = nullptr;
};

// libsndfile quietly reads what there is of a file cut short; its RIFF header still tells the full size.
bool CutShort(std::string_view bytes) {
    if (bytes.size() < 8 || bytes.substr(0, 4) != "RIFF") return false;
    const auto byte = [bytes](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i]));
    };
    const uint32_t declared = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
    // 0 and all ones stand for "unknown" in files written as a stream.
    if (declared == 0 || declared == UINT32_MAX) return false;
    return static_cast<uint64_t>(declared) + 8 > bytes.size();
}

bool IsWav(int format) {
    const int container = format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_RF64;
}

}  // namespace

Result<std::shared_ptr<AudioClip>> WavDecoder::Decode(std::string_view bytes, std::string name) {
    MemoryFile memory{bytes};
    const SoundFile file(memory);
    if (file.Get() == nullptr)
        return Failure(std::string("the WAV data cannot be read: ") + sf_strerror(nullptr));
    const SF_INFO& info = file.Info();
    if (!IsWav(info.format)) return Failure("the data is audio but not WAV");
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0)
        return Failure("the WAV data holds no audio");
    if (CutShort(bytes)) return Failure("the WAV data ends early");
    // No sample format packs more than a few samples into a byte: a larger count is a damaged header.
    if (static_cast<uint64_t>(info.frames) * static_cast<uint64_t>(info.channels) > bytes.size() * 8)
        return Failure("the WAV header promises more audio than the data holds");
    std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file.Get(), samples.data(), info.frames);
    if (read != info.frames)
        return Failure(std::string("the WAV data is damaged: ") + sf_strerror(file.Get()));
    // A float file may hold values that are no numbers; the mixer must never meet one.
    std::replace_if(
        samples.begin(), samples.end(), [](float value) { return !std::isfinite(value); }, 0.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), info.channels, info.samplerate);
}

}  // namespace engine
