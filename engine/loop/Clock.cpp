/*
 * Advances real time and capped, scaled game time together, and banks the game time for fixed
 * steps.
 */
#include "engine/loop/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    // Capped before scaling: a 2 s stall at time scale 0.5 adds 1/6 s of game time.
    const double gameDelta = std::min(realDelta, maxGameDelta) * timeScale;
    realFrameDelta = static_cast<float>(realDelta);
    frameDelta = static_cast<float>(gameDelta);
    realTime += realDelta;
    gameTime += gameDelta;
    fixedBacklog += gameDelta;
    ++frameCount;
}

int Clock::TakeFixedSteps() {
    int steps = 0;
    // The remainder carries over: a backlog of 0.05 gives 2 steps and leaves about 0.01.
    while (fixedBacklog >= fixedDelta) {
        fixedBacklog -= fixedDelta;
        ++steps;
    }
    return steps;
}

}  // namespace engine
