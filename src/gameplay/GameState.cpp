/*
 * Finds a state's name by walking a constant table of pairs, so the order of the rows does not
 * matter.
 */
#include "src/gameplay/GameState.h"

#include <array>
#include <utility>

namespace lumatrek {

namespace {

// A new enumerator needs a row here and a larger count. The names are literals, so the returned
// views stay valid.
constexpr std::array<std::pair<GameState, std::string_view>, 11> names{{
    {GameState::None, "None"},
    {GameState::GameReady, "GameReady"},
    {GameState::GameStart, "GameStart"},
    {GameState::GameRunning, "GameRunning"},
    {GameState::GameEnd, "GameEnd"},
    {GameState::GamePause, "GamePause"},
    {GameState::GameDie, "GameDie"},
    {GameState::GameRevive, "GameRevive"},
    {GameState::GameResume, "GameResume"},
    {GameState::GameDiamond, "GameDiamond"},
    {GameState::GameRestart, "GameRestart"},
}};

}  // namespace

std::string_view GameStateName(GameState state) {
    for (const auto& [value, name] : names)
        if (value == state) return name;
    return "Unknown";
}

}  // namespace lumatrek
