#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/Engine.h"

namespace engine {

namespace {

// A stall (a dragged window, a breakpoint) counts as this much time at most.
constexpr double longestTick = 0.1;
// Share of the gap to the heard sound closed each tick, and the most one tick may be bent.
constexpr double clockPull = 0.1;
constexpr double largestBend = 0.002;

class SteadyClock final : public PacingClock {
public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void SleepUntil(double seconds) override {
        using Steady = std::chrono::steady_clock;
        std::this_thread::sleep_until(Steady::time_point(
            std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds))));
    }
};

}  // namespace

std::unique_ptr<PacingClock> SteadyPacingClock() {
    return std::make_unique<SteadyClock>();
}

FrameLoop::FrameLoop(Engine& engine, int framesPerSecond, std::unique_ptr<PacingClock> clock)
    : engine(engine),
      fixedTick(1.0 / (framesPerSecond > 0 ? framesPerSecond : 90)),
      clock(std::move(clock)) {}

void FrameLoop::Step() {
    engine.Tick(fixedTick);
}

long long FrameLoop::Run(FramePacing pacing, std::optional<double> seconds,
                         const std::function<bool()>& carryOn) {
    return pacing == FramePacing::FixedTicks ? RunFixed(seconds, carryOn) : RunRealTime(seconds, carryOn);
}

long long FrameLoop::RunFixed(std::optional<double> seconds, const std::function<bool()>& carryOn) {
    const long long most =
        seconds ? std::llround(*seconds / fixedTick) : std::numeric_limits<long long>::max();
    long long ticks = 0;
    while (ticks < most && !engine.App().QuitRequested() && (!carryOn || carryOn())) {
        Step();
        ++ticks;
    }
    return ticks;
}

long long FrameLoop::RunRealTime(std::optional<double> seconds, const std::function<bool()>& carryOn) {
    const double begin = clock->Now();
    double last = begin;
    long long ticks = 0;
    while (!engine.App().QuitRequested()) {
        const double now = clock->Now();
        if (seconds && now - begin >= *seconds) break;
        if (carryOn && !carryOn()) break;
        const double delta = PacedTick(std::min(now - last, longestTick));
        last = now;
        realTime += delta;
        // A drawing backend draws and shows the frame at the tick's end; in a window, showing waits for the
        // display, and the wait here caps the ticks a second where it does not.
        engine.Tick(delta);
        ++ticks;
        clock->SleepUntil(now + fixedTick);
    }
    return ticks;
}

double FrameLoop::PacedTick(double measured) {
    const double heard = engine.GetAudio().HeardSeconds();
    if (heard <= 0.0) return measured;
    // While a sound card plays, the run's time follows its clock, so music and run never drift apart.
    if (!heardStart) {
        heardStart = heard;
        realAtHeardStart = realTime;
    }
    return std::max(0.0, measured - std::clamp(AudioDrift() * clockPull, -largestBend, largestBend));
}

double FrameLoop::AudioDrift() const {
    if (!heardStart) return 0.0;
    return (realTime - realAtHeardStart) - (engine.GetAudio().HeardSeconds() - *heardStart);
}

}  // namespace engine
