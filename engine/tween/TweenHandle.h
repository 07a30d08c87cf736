// Weak reference to a tween: does not keep it alive and tells whether it still runs.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween(tween) {}

    // False once the tween was stopped or auto-removed, even before the manager drops it.
    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] bool IsFinished() const;

    // No-ops once the tween is gone.
    void Stop(bool complete) const;
    void Replay() const;
    void ResetToStart() const;
    void Pause() const;
    void Resume() const;

private:
    std::weak_ptr<Tween> tween;
};

}  // namespace engine
