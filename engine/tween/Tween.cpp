#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

void Fire(const std::function<void()>& callback) {
    if (callback) callback();
}

TweenSettings Normalised(TweenSettings settings) {
    if (settings.loops < 0) settings.loops = -1;
    if (settings.loops == 0) settings.loops = 1;
    if (!(settings.delay > 0.0f)) settings.delay = 0.0f;
    return settings;
}

}  // namespace

Tween::Tween(TweenSettings settings) : settings(Normalised(std::move(settings))) {}

void Tween::Advance(float delta) {
    if (killed || done || held || paused) return;
    Seek(elapsed + (delta > 0.0f ? delta : 0.0f), true);
}

void Tween::Stop(bool complete) {
    if (killed) return;
    ++changes;
    killed = true;
    if (!complete) {
        quietEnd = true;
        return;
    }
    if (done) return;
    EnsureBegun();
    Finish(false);
}

void Tween::Replay() {
    if (killed) return;
    ++changes;
    held = false;
    RestartRun();
}

void Tween::ResetToStart() {
    if (killed) return;
    ++changes;
    held = true;
    RestartRun();
}

double Tween::TotalDuration() const {
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return settings.delay + settings.loops * LoopLength();
}

void Tween::LoopChanged(bool, bool, bool) {}

void Tween::Seek(double time, bool events) {
    if (killed || (events && done)) return;
    const std::uint64_t mark = ++changes;
    elapsed = time;
    if (time < settings.delay) {
        // Showing a state before the delay (a chain running backward) means showing the start.
        if (!events && begun) ShowStart();
        return;
    }
    EnsureBegun();
    if (events && !started) {
        started = true;
        Fire(settings.whenStarted);
        if (changes != mark) return;
    }
    const double active = time - settings.delay;
    const double length = LoopLength();
    if (!IsEndless() && active >= settings.loops * length) {
        if (events) {
            Finish(true);
        } else {
            Show(length, FinalLoop(), false);
        }
        return;
    }
    // Whole loops are dropped from the total, so a big step keeps the phase of the loop it lands in.
    const auto loop = length > 0.0 ? static_cast<std::int64_t>(std::floor(active / length)) : 0;
    const double local = length > 0.0 ? active - static_cast<double>(loop) * length : 0.0;
    Show(local, loop, events);
    if (events && changes == mark) Fire(settings.afterStep);
}

void Tween::Show(double local, std::int64_t loop, bool events) {
    if (loop != currentLoop) {
        const bool previousBackward = IsBackward(currentLoop);
        currentLoop = loop;
        const std::uint64_t mark = changes;
        LoopChanged(previousBackward, IsBackward(loop), events);
        if (changes != mark) return;
    }
    ShowLoop(local, IsBackward(loop), events);
}

void Tween::Finish(bool stepped) {
    const std::uint64_t mark = changes;
    Show(LoopLength(), FinalLoop(), true);
    // A chain part's callback already stopped, finished or replayed this tween.
    if (changes != mark) return;
    done = true;
    if (stepped) Fire(settings.afterStep);
    // A callback may have stopped the tween quietly or replayed it; then this run did not complete.
    if (done && !quietEnd) Fire(settings.whenFinished);
    if (settings.autoRemove && done) killed = true;
}

void Tween::RestartRun() {
    elapsed = 0.0;
    currentLoop = 0;
    started = false;
    done = false;
    if (begun) ShowStart();
}

void Tween::EnsureBegun() {
    if (begun) return;
    begun = true;
    Begin();
}

bool Tween::IsBackward(std::int64_t loop) const {
    return settings.loopMode == LoopMode::Yoyo && loop % 2 != 0;
}

std::int64_t Tween::FinalLoop() const {
    if (!IsEndless()) return settings.loops - 1;
    // Endless tweens complete at the end value, so a return leg skips to the next outward leg.
    return IsBackward(currentLoop) ? currentLoop + 1 : currentLoop;
}

}  // namespace engine
