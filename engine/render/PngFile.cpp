/*
 * Converts pictures between RGBA bytes in memory and PNG files through libpng's simplified
 * png_image interface. Writing checks the picture, drops its alpha if asked, and fills a temporary
 * file that is then renamed over the target. Reading takes the size from the file's header, then
 * decodes into a buffer of that size. Failures come back in the Result with the path.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <system_error>

namespace engine {

Result<void> WritePng(const std::filesystem::path& path, const PixelImage& image, bool alpha) {
    // libpng gets a bare pointer and trusts the width and height, so a buffer of another length
    // has to be refused here.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        return Failure("no picture to write to " + path.string());
    }
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    info.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgb;
    if (!alpha) {
        rgb.reserve(image.rgba.size() / 4 * 3);
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            rgb.insert(rgb.end(), {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
        info.format = PNG_FORMAT_RGB;
    }
    std::filesystem::path temporary = path;
    // "a.png" is written as "a.png.part" in the same directory, so the rename does not have to
    // cross file systems.
    temporary += ".part";
    if (png_image_write_to_file(&info, temporary.c_str(), 0, alpha ? image.rgba.data() : rgb.data(), 0,
                                nullptr) == 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Failure("cannot write " + path.string() + ": " + info.message);
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Failure("cannot write " + path.string() + ": " + renamed.message());
    }
    return {};
}

Result<PixelImage> ReadPng(const std::filesystem::path& path) {
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&info, path.c_str()) == 0) {
        return Failure("cannot read " + path.string() + ": " + info.message);
    }
    // Set before PNG_IMAGE_SIZE, which works out the byte count from the format; libpng converts
    // grey, palette or RGB files to it.
    info.format = PNG_FORMAT_RGBA;
    PixelImage image;
    image.width = static_cast<int>(info.width);
    image.height = static_cast<int>(info.height);
    image.rgba.resize(PNG_IMAGE_SIZE(info));
    if (png_image_finish_read(&info, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        return Failure("cannot read " + path.string() + ": " + info.message);
    }
    return image;
}

}  // namespace engine
