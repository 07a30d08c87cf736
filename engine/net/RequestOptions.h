// Limits and trust settings of a web request. Certificate checks cannot be switched off: the only
// choice is which extra authority, besides the system's trust store, a server certificate may chain to.
#pragma once

#include <filesystem>

namespace engine {

struct RequestOptions {
    // Whole request, connection included.
    float timeoutSeconds = 90.0f;
    float connectTimeoutSeconds = 15.0f;
    // A transfer slower than this many bytes per second for lowSpeedSeconds is abandoned.
    long lowSpeedBytesPerSecond = 1;
    float lowSpeedSeconds = 30.0f;
    // PEM file of further certificate authorities to trust (tests use a local authority); empty: none.
    std::filesystem::path extraCaFile;
};

}  // namespace engine
