// Frame time: the delta of the current tick, game time (scaled), real time since start-up and frame count.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    // Moves time on by one frame tick of realDelta seconds.
    void BeginFrame(double realDelta);

    [[nodiscard]] float FrameDelta() const { return frameDelta; }
    [[nodiscard]] float RealFrameDelta() const { return realFrameDelta; }
    [[nodiscard]] float GameTime() const { return static_cast<float>(gameTime); }
    [[nodiscard]] float RealTime() const { return static_cast<float>(realTime); }
    [[nodiscard]] float TimeScale() const { return timeScale; }
    [[nodiscard]] int64_t FrameCount() const { return frameCount; }
    [[nodiscard]] float FixedDelta() const { return fixedDelta; }
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate; }

    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    // How many fixed steps this frame owes; consumes them.
    [[nodiscard]] int TakeFixedSteps();

private:
    // A long stall (a breakpoint, a slow load) must not turn into one giant game step.
    static constexpr double maxGameDelta = 1.0 / 3.0;

    float frameDelta = 0.0f;
    float realFrameDelta = 0.0f;
    double gameTime = 0.0;
    double realTime = 0.0;
    double fixedBacklog = 0.0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace engine
