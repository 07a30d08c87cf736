/*
 * Scans a single folder level, keeps the regular files whose extension matches exactly, and sorts
 * the collected paths at the end.
 */
#include "engine/storage/FolderFiles.h"

#include <algorithm>
#include <system_error>

namespace engine {

Result<std::vector<std::filesystem::path>> FilesWithExtension(const std::filesystem::path& folder,
                                                              std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // An entry whose type cannot be read counts as not regular and is skipped, without failing
        // the whole listing.
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    if (error) return Failure("cannot list the folder '" + folder.string() + "': " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
