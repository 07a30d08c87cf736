// Writes whole files for tests that lay out folders of resources, songs or tables by hand.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// Creates the parent folder first, so a test can write into a tree that does not exist yet.
inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace testsupport
