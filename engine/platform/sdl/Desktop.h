// The desktop backend of the engine: a window (or an off-screen surface) drawn by the frame renderer,
// the window's events turned into the engine's pointer, screen size and quit request, and screenshots.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Result.h"
#include "engine/platform/sdl/DesktopWindow.h"
#include "engine/platform/sdl/FrameRenderer.h"
#include "engine/platform/sdl/GamePads.h"

namespace engine {

class Engine;

struct DesktopOptions {
    WindowOptions window;
    // Where the window was last closed, if it was.
    std::optional<WindowPlace> rememberedPlace;
    std::string fontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // The mouse's left button acts as one finger on the screen.
    bool mouseAsTouch = true;
};

class Desktop {
public:
    // Also becomes the engine's screen reader until it is destroyed.
    [[nodiscard]] static Result<std::unique_ptr<Desktop>> Open(Engine& engine, const DesktopOptions& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Handles every waiting event: pointer, touch, keys (by their names, "Space", "F1"), game pads (as keys),
    // typed text and its editing keys while a field has the focus (Esc then leaves the field), dropped
    // files, resize and closing the window, which asks to quit.
    void PumpEvents();
    // Draws the scene as it is now into the back buffer.
    void Draw();
    void Present() { window->Present(); }
    // The frame drawn last, as a PNG file.
    [[nodiscard]] Result<void> SaveScreenshot(const std::filesystem::path& path);
    [[nodiscard]] PixelImage Capture(int x, int y, int width, int height) const;
    [[nodiscard]] DesktopWindow& Window() { return *window; }
    [[nodiscard]] FrameRenderer& Renderer() { return *renderer; }
    [[nodiscard]] bool HasDrawn() const { return drawn; }

private:
    Desktop(Engine& engine, const DesktopOptions& options) : engine(engine), options(options) {}
    void FitScreen();
    // Opens or closes the system's text entry as the engine's text focus comes and goes.
    void FollowTextEntry();

    Engine& engine;
    DesktopOptions options;
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<FrameRenderer> renderer;
    GamePads pads;
    // The finger that steers while it is down; -1 when none.
    long long finger = -1;
    bool drawn = false;
    bool textEntryOn = false;
};

}  // namespace engine
