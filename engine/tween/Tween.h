// Base of everything the TweenManager drives: a timeline of delay + loops that shows a state for any time.
// Subclasses say what a loop looks like; this class owns time, loops, callbacks and lifetime.
#pragma once

#include <cstdint>

#include "engine/tween/TweenSettings.h"

namespace engine {

class TweenChain;

class Tween {
public:
    explicit Tween(TweenSettings settings);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Moves on by delta seconds of this tween's clock; negative deltas count as zero.
    void Advance(float delta);
    // Kills the tween. Completing first jumps to the final state and reports completion.
    void Stop(bool complete);
    // Back to the start state and running again, delay included; the start value is kept.
    void Replay();
    // Back to the start state, held there until Replay().
    void ResetToStart();
    // A paused tween keeps its place and ignores time until it is resumed.
    void SetPaused(bool value) { paused = value; }
    [[nodiscard]] bool IsPaused() const { return paused; }

    [[nodiscard]] bool IsAlive() const { return !killed; }
    [[nodiscard]] bool IsFinished() const { return done; }
    [[nodiscard]] bool IsHeld() const { return held; }
    [[nodiscard]] bool IsEndless() const { return settings.loops < 0; }
    [[nodiscard]] const void* Target() const { return settings.target; }
    [[nodiscard]] TweenClock Clock() const { return settings.clock; }
    // Delay plus every loop; infinity when endless.
    [[nodiscard]] double TotalDuration() const;

protected:
    [[nodiscard]] virtual double LoopLength() const = 0;
    // Captures what the tween starts from; called once, when it first starts.
    virtual void Begin() = 0;
    // Shows position `local` (0..LoopLength) of one loop; `backward` for yoyo returns.
    // `events` is false when only showing a state, so nested tweens must not fire callbacks.
    virtual void ShowLoop(double local, bool backward, bool events) = 0;
    // Shows the state before the first step; only called once Begin() has run.
    virtual void ShowStart() = 0;
    // The loop shown is about to change from one running `previousBackward` to one running `nextBackward`.
    virtual void LoopChanged(bool previousBackward, bool nextBackward, bool events);
    // Bumped by every outside change (step, stop, replay, rewind); lets subclasses notice that a
    // callback they triggered changed this tween under them.
    [[nodiscard]] std::uint64_t ChangeCount() const { return changes; }

private:
    friend class TweenChain;

    void Seek(double time, bool events);
    void Show(double local, std::int64_t loop, bool events);
    void Finish(bool stepped);
    void RestartRun();
    void EnsureBegun();
    [[nodiscard]] bool IsBackward(std::int64_t loop) const;
    [[nodiscard]] std::int64_t FinalLoop() const;

    TweenSettings settings;
    double elapsed = 0.0;
    std::int64_t currentLoop = 0;
    std::uint64_t changes = 0;
    bool begun = false;     // start captured (once per life)
    bool started = false;   // start reported (once per run)
    bool done = false;      // last loop reached
    bool killed = false;    // stopped or auto-removed; never comes back
    bool held = false;      // rewound and waiting for Replay()
    bool paused = false;    // time does not move it
    bool quietEnd = false;  // stopped without completing: completion must not be reported
};

}  // namespace engine
