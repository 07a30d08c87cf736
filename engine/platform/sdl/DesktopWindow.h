// The desktop's drawing surface: an SDL window with an OpenGL 3.3 core context, shown on the display or
// kept off screen (SDL's offscreen video driver with software GL), and the pixels of the frame drawn last.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Result.h"
#include "engine/loop/Application.h"
#include "engine/render/PixelImage.h"

struct SDL_Window;

namespace engine {

// A window's place on the displays and its size, in the display's coordinates.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowOptions {
    int width = 540;
    int height = 960;
    // No display at all: SDL's offscreen driver, nothing shown.
    bool offscreen = false;
    std::string title = "Lumatrek";
};

class DesktopWindow {
public:
    // `remembered` is where the window was last closed; it is taken when it still lies wholly on a display,
    // so a display that went away or shrank does not leave the window out of reach.
    [[nodiscard]] static Result<std::unique_ptr<DesktopWindow>> Open(
        const WindowOptions& options, const std::optional<WindowPlace>& remembered = std::nullopt);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Pixels of the drawing surface (differs from the window size on high-density displays).
    [[nodiscard]] ScreenSize DrawableSize() const;
    [[nodiscard]] bool Offscreen() const { return offscreen; }
    [[nodiscard]] uint32_t WindowId() const;
    [[nodiscard]] WindowPlace Place() const;
    // SDL's name of the video driver in use ("x11", "wayland", "offscreen", ...).
    [[nodiscard]] std::string VideoDriver() const;
    // Shows the frame just drawn (waits for the display's refresh in a window).
    void Present();
    // The pixels of the back buffer in the rectangle, top row first.
    [[nodiscard]] PixelImage ReadPixels(int x, int y, int width, int height) const;

private:
    DesktopWindow() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
};

}  // namespace engine
