// The one frame loop of a run: frame ticks of a fixed length (headless runs, the driver, tools: the same run
// every time) or paced by real time (a player's window), two modes of the same loop, so a caller only picks
// the pacing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Engine;

enum class FramePacing { FixedTicks, RealTime };

// Where real time comes from for the real-time mode: a steady clock and a wait (a fake one in tests).
class PacingClock {
public:
    virtual ~PacingClock() = default;
    // Seconds since some fixed moment, never going back.
    [[nodiscard]] virtual double Now() = 0;
    virtual void SleepUntil(double seconds) = 0;
};

[[nodiscard]] std::unique_ptr<PacingClock> SteadyPacingClock();

class FrameLoop {
public:
    // `framesPerSecond` (90 unless positive) sets the fixed tick's length and the most ticks a second in
    // real time.
    FrameLoop(Engine& engine, int framesPerSecond, std::unique_ptr<PacingClock> clock = SteadyPacingClock());

    // One frame tick of the fixed length.
    void Step();
    // Frame ticks in `pacing` until the application is asked to quit, `seconds` have passed (fixed ticks:
    // the nearest whole number of ticks; real time: by the pacing clock; none: no limit) or `carryOn`, asked
    // before every tick, says no. Returns how many ticks ran.
    long long Run(FramePacing pacing, std::optional<double> seconds = std::nullopt,
                  const std::function<bool()>& carryOn = {});

    [[nodiscard]] Engine& GetEngine() { return engine; }
    [[nodiscard]] double FixedTickSeconds() const { return fixedTick; }
    // Seconds the real-time mode's time was ahead of the sound heard by the audio device's clock at the
    // last real-time tick (0 while the device has no clock).
    [[nodiscard]] double AudioDrift() const;

private:
    [[nodiscard]] long long RunFixed(std::optional<double> seconds, const std::function<bool()>& carryOn);
    [[nodiscard]] long long RunRealTime(std::optional<double> seconds, const std::function<bool()>& carryOn);
    // The real-time tick after `measured` seconds, following the heard sound while there is some.
    [[nodiscard]] double PacedTick(double measured);

    Engine& engine;
    double fixedTick;
    std::unique_ptr<PacingClock> clock;
    // Time run in real time, over all real-time runs.
    double realTime = 0.0;
    // The audio device's heard time and the real-time mode's time when that clock was first seen, and
    // the heard time at the last tick.
    std::optional<double> heardStart;
    double realAtHeardStart = 0.0;
    double heardAtTick = 0.0;
    // The lasting share the ticks are lengthened by to keep pace with the heard clock.
    double rateBend = 0.0;
};

}  // namespace engine
