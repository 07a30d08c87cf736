#include "src/gameplay/DesktopKeys.h"

#include "engine/Engine.h"
#include "src/core/FPS.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/PaintManager.h"

namespace lumatrek {

void DesktopKeys::OnCreated() {
    const engine::Settings& settings = engine::Engine::Current().GetSettings();
    overlayKey = settings.GetString("desktop.overlayKey", overlayKey);
    paintKey = settings.GetString("desktop.paintKey", paintKey);
    muteKey = settings.GetString("desktop.muteKey", muteKey);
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
        return;
    }
    overlay->SetActiveFlag(!overlay->ActiveFlag());
}

void DesktopKeys::OnFrame() {
    engine::Engine& engine = engine::Engine::Current();
    const engine::KeyInput& keys = engine.Keys();
    if (keys.PressedThisFrame(overlayKey)) ToggleOverlay();
    // A letter typed into a text field is text, not a command.
    if (keys.PressedThisFrame(muteKey) && !engine.TextEntry().IsOpen()) AudioManager::Instance().ToggleMute();
    if (keys.PressedThisFrame(paintKey)) {
        if (!PaintManager::Exists()) {
            static_cast<void>(PaintManager::Instance());
        } else {
            PaintManager::Instance().SetPainting(!PaintManager::Instance().IsPainting());
        }
    }
}

}  // namespace lumatrek
