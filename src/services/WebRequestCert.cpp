/*
 * Gathers the limits and the extra certificate file for a web request, read afresh from the
 * settings on each call.
 */
#include "src/services/WebRequestCert.h"

#include "engine/Engine.h"

namespace lumatrek {

engine::RequestOptions WebRequestCert::Options() {
    const engine::Settings& settings = engine::Engine::Current().GetSettings();
    engine::RequestOptions options;
    // Unlike the limits below, this one is not read from the settings.
    options.timeoutSeconds = timeoutSeconds;
    options.connectTimeoutSeconds =
        settings.GetFloat("net.connectTimeoutSeconds", options.connectTimeoutSeconds);
    // Falls back to 1 here, not to the option's own initial value as its neighbours do.
    options.lowSpeedBytesPerSecond = settings.GetInt("net.lowSpeedBytesPerSecond", 1);
    options.lowSpeedSeconds = settings.GetFloat("net.lowSpeedSeconds", options.lowSpeedSeconds);
    // Empty or missing: the system's trust store alone.
    options.extraCaFile = settings.GetPath("net.extraCaFile", {});
    return options;
}

}  // namespace lumatrek
