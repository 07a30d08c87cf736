// Whole-file reads and crash-safe whole-file writes: after a crash a file holds either its old or its new
// content, never a torn mix. Also creates folders for callers that need them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace engine {

// Writes a temporary file next to `path`, syncs it, renames it over `path` and syncs the folder.
// On failure the temporary file is removed and any previous file at `path` is left as it was.
// An existing file keeps its permission bits.
Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that writers of processes no longer running left in `folder` when they were
// cut off mid-write; returns how many went. The temporaries of live processes are never touched.
size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

// The file's bytes; fails when it is missing, not a regular file or cannot be read.
[[nodiscard]] Result<std::string> ReadWholeFile(const std::filesystem::path& path);

// Creates `folder` and any missing parents; succeeds if it already exists as a folder.
Result<void> CreateFolders(const std::filesystem::path& folder);

}  // namespace engine
