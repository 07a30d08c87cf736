/*
 * Keeps vibration calls valid where nothing can vibrate: Init logs that, and the other methods
 * have empty bodies.
 */
#include "src/core/VibrateTools.h"

#include "engine/Engine.h"

namespace lumatrek {

void VibrateTools::Init() {
    Singleton::Init();
    engine::Engine::Current().GetLog().Info("this platform has no vibrator: vibration requests are ignored");
}

void VibrateTools::StartVibrate(int64_t /*msecond*/) {}

void VibrateTools::Cancel() {}

void VibrateTools::Dispose() {}

}  // namespace lumatrek
