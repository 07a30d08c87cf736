// Pictures to and from PNG files (libpng), RGBA with the top row first.
#pragma once

#include <filesystem>

#include "engine/Result.h"
#include "engine/render/PixelImage.h"

namespace engine {

// Writes through a temporary file renamed into place, so a failed write leaves no half picture. Without
// `alpha` the file is 24-bit RGB.
[[nodiscard]] Result<void> WritePng(const std::filesystem::path& path, const PixelImage& image,
                                    bool alpha = true);
[[nodiscard]] Result<PixelImage> ReadPng(const std::filesystem::path& path);

}  // namespace engine
