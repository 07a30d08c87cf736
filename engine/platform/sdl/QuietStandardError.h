// The system libraries under SDL (ALSA, the Wayland and X11 clients) print their own lines to standard
// error when a device or a display cannot be had; the caller's one line says it better, so theirs go
// nowhere while SDL looks for one.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

#include "engine/Result.h"
#include "engine/platform/sdl/SdlSubsystems.h"

namespace engine {

class QuietStandardError {
public:
    QuietStandardError() : saved(::dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

// StartSdlSubsystem with the libraries' chatter kept out of the terminal.
[[nodiscard]] inline Result<void> QuietlyStartSdlSubsystem(uint32_t flags) {
    const QuietStandardError quiet;
    return StartSdlSubsystem(flags);
}

}  // namespace engine
