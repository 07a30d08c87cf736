#include "src/core/WebRequestCert.h"

#include "engine/Engine.h"

namespace lumatrek {

engine::RequestOptions WebRequestCert::Options() {
    const engine::Settings& settings = engine::Engine::Current().GetSettings();
    engine::RequestOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.connectTimeoutSeconds =
        settings.GetFloat("net.connectTimeoutSeconds", options.connectTimeoutSeconds);
    options.lowSpeedBytesPerSecond = settings.GetInt("net.lowSpeedBytesPerSecond", 1);
    options.lowSpeedSeconds = settings.GetFloat("net.lowSpeedSeconds", options.lowSpeedSeconds);
    // No limit at all is no choice: a value below one byte keeps the default.
    if (const int limit = settings.GetInt("net.maxDownloadBytes", 0); limit > 0) options.maxBodyBytes = limit;
    // Empty or missing: the system's trust store alone.
    options.extraCaFile = settings.GetPath("net.extraCaFile", {});
    return options;
}

}  // namespace lumatrek
