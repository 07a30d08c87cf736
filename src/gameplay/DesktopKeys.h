// The desktop's keys: one shows or hides the frame-rate and log overlay (made on the first press), one
// switches finger painting on and off, one mutes and unmutes all sound, one (and a pad's start) pauses the
// run. The keys are named in the settings.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace lumatrek {

class FPS;

class DesktopKeys final : public engine::Component {
public:
    static constexpr std::string_view typeName = "DesktopKeys";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    DesktopKeys() : Component(engine::FrameHook::Frame) {}

    // The overlay, or nullptr before the first press.
    [[nodiscard]] FPS* Overlay() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ToggleOverlay();

    std::string overlayKey = "F1";
    std::string paintKey = "F2";
    std::string muteKey = "M";
    std::string pauseKey = "P";
    static constexpr const char* padPauseKey = "PadStart";
    engine::Handle<engine::SceneObject> overlay;
};

}  // namespace lumatrek
