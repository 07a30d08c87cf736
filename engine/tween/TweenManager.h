// Owns the running tweens and advances them once per frame tick.
// Tweens added or stopped while it advances (from callbacks) take effect after the walk.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenManager {
public:
    // Misuse is reported to `log`.
    explicit TweenManager(Log& log) : log(log) {}

    // The tween starts advancing on the next Advance(). Dead or missing tweens are ignored.
    TweenHandle Add(std::shared_ptr<Tween> tween);

    // Each tween takes the delta of its own clock.
    void Advance(float gameDelta, float realDelta);

    void StopAllOf(const void* target, bool complete);
    void StopAll(bool complete);

    // Live tweens, including those added but not advanced yet.
    [[nodiscard]] std::size_t Count() const;

private:
    void Stop(bool complete, const void* target, bool anyTarget);

    Log& log;
    std::vector<std::shared_ptr<Tween>> running;
    std::vector<std::shared_ptr<Tween>> incoming;
    bool advancing = false;
};

}  // namespace engine
