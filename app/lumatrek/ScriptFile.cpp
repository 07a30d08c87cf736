/*
 * Turns a path into an open binary stream or a refusal that names the path, testing the kind of
 * file and then its size before opening it. A path where nothing exists passes both tests and is
 * refused by the open, with errno giving the reason.
 */
#include "app/lumatrek/ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/driver/ScriptDriver.h"

namespace lumatrek {

engine::Result<std::ifstream> OpenScriptFile(const std::filesystem::path& file) {
    const std::string where = "the script " + file.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status)) return engine::Failure(where + " is a folder, not a file");
    // Devices and pipes have no size to look at; the driver bounds what it reads from them.
    if (std::filesystem::is_regular_file(status)) {
        const uintmax_t size = std::filesystem::file_size(file, error);
        // A file of exactly the maximum passes; when the size cannot be read, the open below
        // decides.
        if (!error && size > engine::ScriptDriver::maxScriptBytes) {
            return engine::Failure(where + " has " + std::to_string(size) + " bytes, more than the " +
                                   std::to_string(engine::ScriptDriver::maxScriptBytes) +
                                   " a script may have");
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Failure(where + " cannot be read: " + std::strerror(errno));
    return in;
}

}  // namespace lumatrek
