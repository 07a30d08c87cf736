// The phases of one run of a song, with their fixed values, and their names for reports.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumatrek {

enum class GameState : int32_t {
    None = 0,
    GameReady = 1,
    GameStart = 2,
    GameRunning = 3,
    GameEnd = 4,
    GamePause = 5,
    GameDie = 6,
    GameRevive = 7,
    GameResume = 8,
    GameDiamond = 9,
    GameRestart = 10
};

// The enumerator's name ("GameRunning"); "Unknown" for a value outside the enumeration.
[[nodiscard]] std::string_view GameStateName(GameState state);

}  // namespace lumatrek
