// Short haptic pulses for block hits, obstacles and diamonds. The platforms this game runs on (desktop and
// headless) have no vibrator, so there is no device to reach: every request is ignored, and Init says so
// once in the log.
#pragma once

#include <cstdint>

#include "src/core/Singleton.h"

namespace lumatrek {

class VibrateTools final : public Singleton<VibrateTools> {
public:
    // A pulse of `msecond` milliseconds when there is a vibrator and the save's vibration switch is on.
    void StartVibrate(int64_t msecond);
    // Stops a running pulse, when there is a vibrator.
    void Cancel();
    void Dispose() override;

protected:
    void Init() override;

private:
    friend class Singleton<VibrateTools>;
    VibrateTools() = default;
};

}  // namespace lumatrek
