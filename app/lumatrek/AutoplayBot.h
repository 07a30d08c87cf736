// A player for automation: keeps one finger on the screen and drags it, through the same pointer input and
// steering a person uses, so that the character takes every block and dodges every obstacle (or, asked
// to, misses every block) and picks up the diamonds of the dash. It decides after each frame tick where
// the finger goes for the next one, taps a run that waits for its first tap, and lifts the finger
// whenever the run is not moving. In its keys mode it plays as a keyboard player does instead: Space taps
// and the arrow keys are held to slide the character where the finger would have taken it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "src/gameplay/GameState.h"

namespace engine {
class Engine;
}  // namespace engine

namespace lumatrek {

class AutoplayBot {
public:
    enum class Mode { Off, Take, Miss, Keys };

    // Lateral bounds the bot keeps to, inside the steering's own limit so a drag never re-anchors.
    static constexpr float Reach = 2.4f;
    // Clearances it keeps sideways: from an obstacle (contact is 0.5) and, missing, from a block (hit is 1).
    static constexpr float ObstacleClearance = 0.8f;
    static constexpr float BlockClearance = 1.3f;

    explicit AutoplayBot(engine::Engine& engine) : engine(engine) {}
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    void SetMode(Mode value);

    // After each frame tick: lifts, puts down or drags the finger.
    void OnLateUpdaten();

private:
    // Where the character should stand sideways on the next frame tick.
    [[nodiscard]] float ChooseX(const glm::vec3& playerPos);
    // Where the dash's next diamond lies sideways, or the character's place when none is left.
    [[nodiscard]] float DashTarget(const glm::vec3& playerPos);
    // Sideways places of the obstacles the character could touch on the next tick.
    [[nodiscard]] std::vector<float> NearObstacles(float playerZ);
    void Lift();
    // Puts the finger down at its resting place.
    void Touch();
    // The keys mode's tick: a tap on Space while the run waits, the arrow towards the chosen place held
    // while it moves.
    void PlayByKeys(GameState state);
    void HoldArrow(std::string_view key);

    engine::Engine& engine;
    Mode mode = Mode::Off;
    bool registered = false;
    // The finger this bot put down is still down.
    bool holding = false;
    // Cursors over the level's lists: everything before them is resolved, taken or passed.
    size_t nextBlock = 0;
    size_t nextObstacle = 0;
    size_t nextDiamond = 0;
};

}  // namespace lumatrek
