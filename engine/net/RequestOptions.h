// Limits and trust settings of a web request. Certificate checks cannot be switched off: the only
// choice is which extra authority, besides the system's trust store, a server certificate may chain to.
#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

struct RequestOptions {
    // Whole request, connection included.
    float timeoutSeconds = 90.0f;
    float connectTimeoutSeconds = 15.0f;
    // A transfer slower than this many bytes per second for lowSpeedSeconds is abandoned.
    long lowSpeedBytesPerSecond = 1;
    float lowSpeedSeconds = 30.0f;
    // A body larger than this is refused as soon as its announced size or the bytes received show it, so
    // a hostile or broken server cannot fill the memory.
    int64_t maxBodyBytes = 32 * 1024 * 1024;
    // Redirects followed, to the same scheme only; a loop ends in an error once it passes this count.
    long maxRedirects = 5;
    // PEM file of further certificate authorities to trust (tests use a local authority); empty: none.
    std::filesystem::path extraCaFile;
};

}  // namespace engine
