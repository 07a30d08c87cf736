// Timing, looping and callback options shared by every kind of tween.
#pragma once

#include <functional>

namespace engine {

enum class LoopMode {
    Restart,  // every loop runs start -> end
    Yoyo,     // odd loops run back end -> start
};

// Game time follows the game's time scale (slow motion, pause); real time does not.
enum class TweenClock { Game, Real };

struct TweenSettings {
    float delay = 0.0f;  // seconds before the first loop; not repeated by loops
    int loops = 1;       // number of runs; -1 (any negative) runs forever, 0 counts as 1
    LoopMode loopMode = LoopMode::Restart;
    bool autoRemove = true;  // when false a finished tween stays alive and can be replayed
    TweenClock clock = TweenClock::Game;
    const void* target = nullptr;  // what the tween animates, so all tweens of it can be stopped together
    std::function<void()> whenStarted = nullptr;   // once per run, when the delay is over
    std::function<void()> afterStep = nullptr;     // after every step that applied a value
    std::function<void()> whenFinished = nullptr;  // once, when the last loop ends or on a completing stop
};

}  // namespace engine
