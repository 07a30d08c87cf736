// The phases of one run of a song, with fixed values (panels and the driver exchange them as numbers).
#pragma once

#include <cstdint>
#include <optional>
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
// The state named `name` (its enumerator name), or nothing.
[[nodiscard]] std::optional<GameState> GameStateFromName(std::string_view name);

}  // namespace lumatrek
