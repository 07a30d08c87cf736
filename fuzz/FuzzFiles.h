// Files for fuzz targets whose readers take paths: one scratch folder per process (in memory under
// /dev/shm when there is one), and the built content the game's readers refer to.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzzsupport {

class ScratchFolder {
public:
    ScratchFolder() {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        path = base / ("lumatrek-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

inline const ScratchFolder& Scratch() {
    static const ScratchFolder folder;
    return folder;
}

// Replaces `file` (below the scratch folder) with the input bytes.
inline void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The built data folder (Resources/, StreamingAssets/): $LUMATREK_FUZZ_DATA, else build/data of the tree.
inline std::filesystem::path BuiltData() {
    if (const char* named = std::getenv("LUMATREK_FUZZ_DATA"); named != nullptr && *named != '\0')
        return named;
    return std::filesystem::path(LUMATREK_SOURCE_DIR) / "build" / "data";
}

}  // namespace fuzzsupport
