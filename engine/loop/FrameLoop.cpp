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
// Following the heard clock is a second-order loop: the gap to it bends the tick's rate (phase term) and
// also builds up a lasting rate correction, so a sound card whose clock runs a little fast or slow against
// the steady clock is followed with no gap left over, however long the song. Gains in 1/s and 1/s^2 give a
// critically damped loop settling in a few seconds, slow enough to smooth the card's pull jitter.
constexpr double phaseGain = 2.0;
constexpr double rateGain = 1.0;
// The most the lasting correction and a whole tick may be bent, as shares of the tick.
constexpr double largestRateBend = 0.1;
constexpr double largestBend = 0.2;
// Further than this from the heard clock, bending would take too long: behind (a stall while the card
// played on), the tick catches up at once; ahead (a card that stopped or was replaced), the loop starts
// following the clock afresh from where it is.
constexpr double largestGap = 0.25;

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
    // A clock standing still (a card that stopped pulling) tells nothing; it is taken up again once it moves.
    if (heardStart && heard <= heardAtTick) return measured;
    heardAtTick = heard;
    // Compared at the same moment: the loop's time with this tick against what is heard now.
    const double ahead = heardStart ? realTime + measured - realAtHeardStart - (heard - *heardStart) : 0.0;
    if (!heardStart || ahead > largestGap) {
        heardStart = heard;
        realAtHeardStart = realTime + measured;
        rateBend = 0.0;
        return measured;
    }
    if (ahead < -largestGap) return measured - ahead;
    rateBend = std::clamp(rateBend - rateGain * ahead * measured, -largestRateBend, largestRateBend);
    return measured * (1.0 + std::clamp(rateBend - phaseGain * ahead, -largestBend, largestBend));
}

double FrameLoop::AudioDrift() const {
    if (!heardStart) return 0.0;
    return (realTime - realAtHeardStart) - (heardAtTick - *heardStart);
}

}  // namespace engine
