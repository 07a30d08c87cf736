// The game on the desktop backend: a window (or, headless, an off-screen surface) that draws every frame
// tick (off screen, unless the settings leave it to the commands that read the picture) and the sound card
// in a window; the frame loop paces a player's run by real time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/sdl/Desktop.h"

namespace engine {
class Engine;
}  // namespace engine

namespace lumatrek {

struct DesktopStart {
    // Off screen, with no sound card: the headless run that still draws.
    bool offscreen = false;
    // --screen WxH, else the settings' window size.
    std::optional<int> width;
    std::optional<int> height;
};

class DesktopFrontEnd {
public:
    // Opens the surface and, in a window, the sound card; draws after every frame tick from then on.
    [[nodiscard]] static engine::Result<std::unique_ptr<DesktopFrontEnd>> Start(engine::Engine& engine,
                                                                                const DesktopStart& start);
    ~DesktopFrontEnd();
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    // The front end that draws now, or nullptr (headless without drawing).
    [[nodiscard]] static DesktopFrontEnd* Active();

    [[nodiscard]] engine::Desktop& GetDesktop() { return *desktop; }
    [[nodiscard]] bool Offscreen() const { return offscreen; }
    [[nodiscard]] double AudioLatency() const;

private:
    DesktopFrontEnd(engine::Engine& engine, const DesktopStart& start)
        : engine(engine), offscreen(start.offscreen) {}
    void AfterTick();

    engine::Engine& engine;
    bool offscreen;
    // Off screen, the ticks may leave the drawing to the commands that read the picture.
    bool drawsEveryTick = true;
    std::unique_ptr<engine::Desktop> desktop;
    // Owned by the engine's audio system, which outlives this front end.
    // A sound card was handed to the engine (which may still fall back to silence if it cannot open).
    bool soundCard = false;
};

}  // namespace lumatrek
