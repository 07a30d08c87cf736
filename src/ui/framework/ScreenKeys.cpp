/*
 * Each frame's key presses are turned into going back, confirming or moving the menu focus, in
 * that order of priority. Back and confirm end the frame's handling, so pressing both at once only
 * goes back.
 */
#include "src/ui/framework/ScreenKeys.h"

#include <algorithm>

#include "engine/Engine.h"
#include "src/gameplay/GameCtrl.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

namespace {

template <class Keys>
bool AnyPressed(const engine::KeyInput& input, const Keys& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&input](std::string_view key) { return input.PressedThisFrame(key); });
}

}  // namespace

void ScreenKeys::OnFrame() {
    engine::Engine& engine = engine::Engine::Current();
    // Done before the text field check, so a touch drops the focus even while text is being
    // entered.
    if (engine.Pointer().PressedThisFrame()) focus.Clear();
    // A text field takes these keys itself: Escape leaves it, Backspace erases, Enter submits.
    if (engine.TextEntry().IsOpen()) return;
    const engine::KeyInput& keys = engine.Keys();
    UIPanelManager& panels = UIPanelManager::Instance();
    if (AnyPressed(keys, backKeys)) {
        if (!panels.Back()) panels.OpenPanel(PanelType::QuitPanel);
        return;
    }
    if (AnyPressed(keys, confirmKeys)) {
        if (!focus.Press()) panels.Confirm();
        return;
    }
    const GameState state = GameCtrl::Instance().GameState;
    if (state != GameState::GameRunning && state != GameState::GameDiamond) {
        for (const FocusKey& each : focusKeys) {
            // Each pressed key moves once, so Up and Left in the same frame make two moves.
            if (keys.PressedThisFrame(each.key)) focus.Move(each.direction);
        }
    }
    focus.Follow();
}

}  // namespace lumatrek
