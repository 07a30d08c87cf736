/*
 * Measures time against the engine's clock instead of counting down: a timer is due once the clock
 * reaches startTime plus duration. Register stamps the start and queues the timer with the
 * manager, whose ticks call Update. Cancel and Pause only store the elapsed time, and a stored
 * value is itself the cancelled or paused state that Update acts on.
 */
#include "src/core/Timer.h"

#include "engine/Engine.h"
#include "src/core/TimerManager.h"

namespace lumatrek {

std::shared_ptr<Timer> Timer::Register(float _duration, CallBack _onComplete, FloatCallBack _onUpate,
                                       bool _isLooped, bool _useRealTime) {
    const auto timer = std::make_shared<Timer>();
    timer->duration = _duration;
    timer->onComplete = std::move(_onComplete);
    timer->onUpdate = std::move(_onUpate);
    timer->isLooped = _isLooped;
    timer->usesRealTime = _useRealTime;
    timer->startTime = timer->GetWorldTime();
    timer->lastUpdateTime = timer->startTime;
    TimerManager::Instance().RegisterTimer(timer);
    return timer;
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Cancel();
}

void Timer::Pause(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Pause();
}

void Timer::Resume(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Resume();
}

void Timer::Cancel() {
    if (IsDone()) return;
    timeElapsedBeforeCancel = GetTimeElapsed();
}

void Timer::Pause() {
    if (IsPaused() || IsDone()) return;
    timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
    if (!IsPaused() || IsDone()) return;
    timeElapsedBeforePause.reset();
}

float Timer::GetWorldTime() const {
    // Services outlive the engine at exit; a timer cancelled then stays where it was last seen.
    if (!engine::Engine::Exists()) return lastUpdateTime;
    const engine::Clock& clock = engine::Engine::Current().GetClock();
    return usesRealTime ? clock.RealTime() : clock.GameTime();
}

float Timer::GetTimeElapsed() const {
    // The cap gives the last onUpdate exactly the duration, 2.0 and not 2.016 when a frame lands
    // late.
    if (isCompleted || GetWorldTime() >= GetFireTime()) return duration;
    if (timeElapsedBeforeCancel) return *timeElapsedBeforeCancel;
    if (timeElapsedBeforePause) return *timeElapsedBeforePause;
    return GetWorldTime() - startTime;
}

void Timer::Dispose() {
    // Dropping the callbacks also frees whatever they captured.
    onComplete = {};
    onUpdate = {};
}

void Timer::Update() {
    if (IsDone()) {
        Dispose();
        return;
    }
    const float worldTime = GetWorldTime();
    if (IsPaused()) {
        // Sliding the start along moves the fire time too: start 10, duration 5, paused from 12 to
        // 15 gives start 13 and fires at 18.
        startTime += worldTime - lastUpdateTime;
        lastUpdateTime = worldTime;
        return;
    }
    lastUpdateTime = worldTime;
    if (onUpdate) onUpdate(GetTimeElapsed());
    if (worldTime >= GetFireTime()) {
        if (onComplete) onComplete();
        if (isLooped) {
            // The next round counts from this frame, not from the exact due time: due at 1.0 but
            // stepped at 1.02, a one-second loop is next due at 2.02.
            startTime = worldTime;
        } else {
            isCompleted = true;
        }
    }
}

}  // namespace lumatrek
