// The keys that move between screens: Escape, Backspace or a pad's B go back one screen (the topmost
// panel decides what that means; a run pauses), and on the top screen they ask before the game ends.
#pragma once

#include <array>
#include <string_view>

#include "engine/object/Component.h"

namespace lumatrek {

class ScreenKeys final : public engine::Component {
public:
    static constexpr std::string_view typeName = "ScreenKeys";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    ScreenKeys() : Component(engine::FrameHook::Frame) {}

    static constexpr std::array<std::string_view, 3> backKeys = {"Escape", "Backspace", "PadB"};

protected:
    void OnFrame() override;
};

}  // namespace lumatrek
