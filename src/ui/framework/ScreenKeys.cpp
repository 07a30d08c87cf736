#include "src/ui/framework/ScreenKeys.h"

#include <algorithm>

#include "engine/Engine.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

void ScreenKeys::OnFrame() {
    engine::Engine& engine = engine::Engine::Current();
    // A text field takes these keys itself: Escape leaves it, Backspace erases.
    if (engine.TextEntry().IsOpen()) return;
    const engine::KeyInput& keys = engine.Keys();
    if (std::none_of(backKeys.begin(), backKeys.end(),
                     [&keys](std::string_view key) { return keys.PressedThisFrame(key); }))
        return;
    UIPanelManager& panels = UIPanelManager::Instance();
    if (!panels.Back()) panels.OpenPanel(PanelType::QuitPanel);
}

}  // namespace lumatrek
