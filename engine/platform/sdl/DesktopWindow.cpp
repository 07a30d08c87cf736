#include "engine/platform/sdl/DesktopWindow.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string_view>

#include "engine/platform/sdl/QuietStandardError.h"
#include "engine/platform/sdl/SdlSubsystems.h"

// Mesa's drivers keep a few allocations to the end of the process on purpose; they are not ours to free,
// so a leak-checking build is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:libglapi.so\n";
}

namespace engine {

namespace {

// Once loaded, the GL libraries stay for the process's life: unloading and reloading them for every new
// window gains nothing, and a leak report can then still name them.
void KeepGlLoaded() {
    for (const char* library : {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libEGL.so.1",
                                "libEGL_mesa.so.0", "libglapi.so.0", "libGLdispatch.so.0", "libLLVM-15.so.1",
                                "libLLVM-15.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// Share of the usable display height (without panels and docks) a window opens at, at most.
constexpr double largestHeightShare = 0.9;

// The window's size scaled down, at its own aspect, to fit the first display's usable area, and centred
// there; a display that tells nothing takes the size as asked, centred.
SDL_Rect FittedPlace(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    }
    const double scale =
        std::min({1.0, usable.h * largestHeightShare / height, static_cast<double>(usable.w) / width});
    const int fittedWidth = std::max(1, static_cast<int>(width * scale));
    const int fittedHeight = std::max(1, static_cast<int>(height * scale));
    return {usable.x + (usable.w - fittedWidth) / 2, usable.y + (usable.h - fittedHeight) / 2, fittedWidth,
            fittedHeight};
}

bool LiesOnADisplay(const WindowPlace& place) {
    if (place.width <= 0 || place.height <= 0) return false;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) continue;
        if (place.x >= usable.x && place.y >= usable.y && place.x + place.width <= usable.x + usable.w &&
            place.y + place.height <= usable.y + usable.h)
            return true;
    }
    return false;
}

}  // namespace

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::Open(const WindowOptions& options,
                                                           const std::optional<WindowPlace>& remembered) {
    if (options.width <= 0 || options.height <= 0) {
        return Failure("the window size " + std::to_string(options.width) + "x" +
                       std::to_string(options.height) + " is not positive");
    }
    // The offscreen driver is picked before SDL's video starts; a driver set in the environment wins.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (Result<void> started = QuietlyStartSdlSubsystem(SDL_INIT_VIDEO); !started)
        return Failure(started.Error());
    // With no display SDL falls back on a driver that shows nothing; a window nobody sees is no window.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy") &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        StopSdlSubsystem(SDL_INIT_VIDEO);
        return Failure(
            "there is no display to open the window on ($DISPLAY and $WAYLAND_DISPLAY are not set)");
    }
    std::unique_ptr<DesktopWindow> result(new DesktopWindow());
    result->offscreen = options.offscreen;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    SDL_Rect place = options.offscreen ? SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  options.width, options.height}
                                       : FittedPlace(options.width, options.height);
    if (!options.offscreen && remembered && LiesOnADisplay(*remembered))
        place = {remembered->x, remembered->y, remembered->width, remembered->height};
    result->window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (result->window == nullptr) {
        StopSdlSubsystem(SDL_INIT_VIDEO);
        return Failure(std::string("the window cannot be opened: ") + SDL_GetError());
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (result->context == nullptr) {
        return Failure(std::string("OpenGL 3.3 core is not available: ") + SDL_GetError());
    }
    KeepGlLoaded();
    // A window follows the display's refresh; off screen nothing waits.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    return result;
}

DesktopWindow::~DesktopWindow() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        StopSdlSubsystem(SDL_INIT_VIDEO);
    }
}

ScreenSize DesktopWindow::DrawableSize() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

uint32_t DesktopWindow::WindowId() const {
    return SDL_GetWindowID(window);
}

WindowPlace DesktopWindow::Place() const {
    WindowPlace place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.width, &place.height);
    return place;
}

std::string DesktopWindow::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(window);
}

PixelImage DesktopWindow::ReadPixels(int x, int y, int width, int height) const {
    const ScreenSize size = DrawableSize();
    PixelImage image;
    image.width = std::clamp(width, 0, std::max(0, size.width - x));
    image.height = std::clamp(height, 0, std::max(0, size.height - y));
    if (x < 0 || y < 0 || image.width == 0 || image.height == 0) return PixelImage{};
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    // GL counts rows from the bottom; the image starts at the top.
    glReadPixels(x, size.height - y - image.height, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(top * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
    return image;
}

}  // namespace engine
