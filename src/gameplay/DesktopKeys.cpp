#include "src/gameplay/DesktopKeys.h"

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/core/BusMessages.h"
#include "src/core/FPS.h"
#include "src/core/MessageManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/gameplay/PaintManager.h"

namespace lumatrek {

void DesktopKeys::OnCreated() {
    const engine::Settings& settings = engine::Engine::Current().GetSettings();
    overlayKey = settings.GetString("desktop.overlayKey", overlayKey);
    paintKey = settings.GetString("desktop.paintKey", paintKey);
    muteKey = settings.GetString("desktop.muteKey", muteKey);
    pauseKey = settings.GetString("desktop.pauseKey", pauseKey);
}

FPS* DesktopKeys::Overlay() const {
    return overlay ? overlay->Get<FPS>() : nullptr;
}

void DesktopKeys::ToggleOverlay() {
    if (!overlay) {
        // Its own top-level object, made last, so the overlay draws above every other canvas.
        engine::SceneObject& made = engine::Engine::Current().GetScene().Create("FPS");
        made.KeepAcrossScenes();
        made.Add<FPS>();
        overlay = &made;
    } else {
        overlay->SetActiveFlag(!overlay->ActiveFlag());
    }
    // The language may have changed since it was last shown; before the texts arrive it keeps its own.
    FPS* shown = Overlay();
    if (shown == nullptr || !overlay->ActiveFlag() || !ConfigData::Exists()) return;
    const ConfigData& tables = ConfigData::Instance();
    const std::optional<std::string> fps = tables.FindLanguage(TextId::OverlayFps);
    const std::optional<std::string> log = tables.FindLanguage(TextId::OverlayLog);
    if (fps && log) shown->SetCaptions(*fps, *log);
}

void DesktopKeys::OnFrame() {
    engine::Engine& engine = engine::Engine::Current();
    const engine::KeyInput& keys = engine.Keys();
    if (keys.PressedThisFrame(overlayKey)) ToggleOverlay();
    // A letter typed into a text field is text, not a command (the field takes Escape itself).
    if (engine.TextEntry().IsOpen()) return;
    if (keys.PressedThisFrame(muteKey)) AudioManager::Instance().ToggleMute();
    const GameState state = GameCtrl::Instance().GameState;
    const bool running = state == GameState::GameRunning || state == GameState::GameDiamond;
    if (running && (keys.PressedThisFrame(pauseKey) || keys.PressedThisFrame(padPauseKey)))
        MessageManager::BroadMessageIfHeard(BusMessages::OnHandlePauseKey);
    if (keys.PressedThisFrame(paintKey)) {
        if (!PaintManager::Exists()) {
            static_cast<void>(PaintManager::Instance());
        } else {
            PaintManager::Instance().SetPainting(!PaintManager::Instance().IsPainting());
        }
    }
}

}  // namespace lumatrek
