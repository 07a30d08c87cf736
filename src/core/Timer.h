// A countdown that fires once or repeats, on game time or on real time; the timer manager steps it every
// frame tick.
#pragma once

#include <memory>
#include <optional>

#include "src/core/CallBack.h"

namespace lumatrek {

class Timer {
public:
    float duration = 0.0f;
    bool isLooped = false;
    bool isCompleted = false;
    bool usesRealTime = false;
    std::optional<float> timeElapsedBeforeCancel;
    std::optional<float> timeElapsedBeforePause;
    CallBack onComplete;
    FloatCallBack onUpdate;
    float startTime = 0.0f;
    float lastUpdateTime = 0.0f;

    // Builds a timer starting now and hands it to the timer manager.
    static std::shared_ptr<Timer> Register(float _duration, CallBack _onComplete = {},
                                           FloatCallBack _onUpate = {}, bool _isLooped = false,
                                           bool _useRealTime = false);
    static void Cancel(const std::shared_ptr<Timer>& timer);
    static void Pause(const std::shared_ptr<Timer>& timer);
    static void Resume(const std::shared_ptr<Timer>& timer);

    void Cancel();
    void Pause();
    void Resume();
    [[nodiscard]] float GetTimeElapsed() const;
    [[nodiscard]] float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    [[nodiscard]] float GetRatioComplete() const { return GetTimeElapsed() / duration; }
    [[nodiscard]] float GetRatioRemaining() const { return (duration - GetTimeElapsed()) / duration; }
    void Dispose();

    [[nodiscard]] bool IsPaused() const { return timeElapsedBeforePause.has_value(); }
    [[nodiscard]] bool IsCanceled() const { return timeElapsedBeforeCancel.has_value(); }
    [[nodiscard]] bool IsDone() const { return isCompleted || IsCanceled(); }

    // One frame step, run by the timer manager.
    void Update();

private:
    [[nodiscard]] float GetWorldTime() const;
    [[nodiscard]] float GetFireTime() const { return startTime + duration; }
};

}  // namespace lumatrek
