// The game on the desktop backend: a window (or, headless, an off-screen surface) that draws every frame
// tick, the sound card in a window, and the real-time loop a player plays in.
#pragma once

#include <algorithm>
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
    // Frame ticks a second at most in real time (a display that does not wait for its refresh is capped).
    int fps = 90;
};

class DesktopFrontEnd {
public:
    // Opens the surface and, in a window, the sound card; draws after every frame tick from then on.
    [[nodiscard]] static std::unique_ptr<DesktopFrontEnd> Start(engine::Engine& engine,
                                                                const DesktopStart& start,
                                                                std::string& error);
    ~DesktopFrontEnd();
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    // The front end that draws now, or nullptr (headless without drawing).
    [[nodiscard]] static DesktopFrontEnd* Active();

    // Frame ticks of real time (following the sound card's clock while it plays) until the window closes,
    // the game quits or `seconds` have passed.
    void RunRealTime(std::optional<double> seconds);
    [[nodiscard]] engine::Desktop& GetDesktop() { return *desktop; }
    [[nodiscard]] bool Offscreen() const { return offscreen; }
    // Seconds the run's real time is ahead of the heard sound (0 without a sound card).
    [[nodiscard]] double AudioDrift() const;
    [[nodiscard]] double AudioLatency() const;

private:
    DesktopFrontEnd(engine::Engine& engine, const DesktopStart& start)
        : engine(engine), offscreen(start.offscreen), shortestTick(1.0 / std::max(start.fps, 1)) {}
    void AfterTick();

    engine::Engine& engine;
    bool offscreen;
    double shortestTick;
    std::unique_ptr<engine::Desktop> desktop;
    // Owned by the engine's audio system, which outlives this front end.
    // A sound card was handed to the engine (which may still fall back to silence if it cannot open).
    bool soundCard = false;
    double realTime = 0.0;
    // The sound card's heard time and the run's real time when the sound card's clock was first seen.
    std::optional<double> heardStart;
    double realAtHeardStart = 0.0;
};

}  // namespace lumatrek
