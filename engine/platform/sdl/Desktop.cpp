#include "engine/platform/sdl/Desktop.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/PngFile.h"

namespace engine {

Result<std::unique_ptr<Desktop>> Desktop::Open(Engine& engine, const DesktopOptions& options) {
    // Touches are read as touches and mouse presses as the mouse: neither is copied into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<Desktop> desktop(new Desktop(engine, options));
    Result<std::unique_ptr<DesktopWindow>> window =
        DesktopWindow::Open(options.window, options.rememberedPlace);
    if (!window) return Failure(window.Error());
    desktop->window = std::move(window).Value();
    Result<std::unique_ptr<FrameRenderer>> renderer = FrameRenderer::Create(options.fontFile);
    if (!renderer) return Failure(renderer.Error());
    desktop->renderer = std::move(renderer).Value();
    desktop->FitScreen();
    // Pads are for a player at the window; a game drawing off screen has none.
    if (!options.window.offscreen) {
        if (const Result<void> started = desktop->pads.Start(); !started)
            engine.GetLog().Warning("game pads cannot be used: " + started.Error());
    }
    // Typed text arrives only while a field has the focus, so plain keys never open an input method.
    SDL_StopTextInput();
    engine.SetScreenReader([raw = desktop.get()](int x, int y, int width, int height) -> Result<PixelImage> {
        // The frame as the scene is now, drawn afresh: a shown frame's back buffer is gone.
        raw->Draw();
        PixelImage image = raw->Capture(x, y, width, height);
        if (image.width != width || image.height != height) {
            return Failure("the rectangle " + std::to_string(width) + "x" + std::to_string(height) + " at " +
                           std::to_string(x) + "," + std::to_string(y) + " is not inside the screen");
        }
        return image;
    });
    return desktop;
}

Desktop::~Desktop() {
    engine.SetScreenReader(nullptr);
}

void Desktop::FitScreen() {
    const ScreenSize size = window->DrawableSize();
    if (size.width > 0 && size.height > 0) engine.App().SetScreen(size);
}

namespace {

// The keys that edit typed text; true when `key` was one of them (it then goes no further).
bool EditKey(TextInput& text, const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    if (code == SDLK_BACKSPACE) {
        // Held down, it keeps erasing.
        text.Erase();
        return true;
    }
    if (key.repeat != 0) return code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        text.Submit();
        return true;
    }
    // Escape leaves the field rather than the game.
    if (code == SDLK_ESCAPE) {
        text.Cancel();
        return true;
    }
    if ((control && code == SDLK_v) || (shift && code == SDLK_INSERT)) {
        if (char* pasted = SDL_GetClipboardText(); pasted != nullptr) {
            // A pasted path often ends in a line break, which a one-line field has no room for.
            std::string clip(pasted);
            SDL_free(pasted);
            while (!clip.empty() && (clip.back() == '\n' || clip.back() == '\r')) clip.pop_back();
            text.Type(clip);
        }
        return true;
    }
    return false;
}

}  // namespace

void Desktop::FollowTextEntry() {
    const bool wanted = engine.TextEntry().IsOpen();
    if (wanted == textEntryOn) return;
    textEntryOn = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Desktop::PumpEvents() {
    FollowTextEntry();
    PointerInput& pointer = engine.Pointer();
    // Window coordinates to drawable pixels (they differ on high-density displays).
    int windowWidth = 1, windowHeight = 1;
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->WindowId());
    if (sdlWindow != nullptr) SDL_GetWindowSize(sdlWindow, &windowWidth, &windowHeight);
    const ScreenSize drawable = window->DrawableSize();
    const glm::vec2 scale(
        static_cast<float>(drawable.width) / static_cast<float>(std::max(windowWidth, 1)),
        static_cast<float>(drawable.height) / static_cast<float>(std::max(windowHeight, 1)));
    const PointerSource mouseSource = options.mouseAsTouch ? PointerSource::Touch : PointerSource::Mouse;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (pads.Handle(event, engine.Keys())) continue;
        switch (event.type) {
            case SDL_QUIT:
                engine.App().RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) engine.App().RequestQuit();
                break;
            case SDL_KEYDOWN:
                if (engine.TextEntry().IsOpen()) {
                    if (EditKey(engine.TextEntry(), event.key)) break;
                    // A key that types a character belongs to the field; keys without one (F1) still act.
                    if ((event.key.keysym.sym & SDLK_SCANCODE_MASK) == 0) break;
                }
                if (event.key.repeat != 0) break;
                engine.Keys().Press(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                if (engine.TextEntry().IsOpen()) engine.TextEntry().Type(event.text.text);
                break;
            case SDL_DROPFILE:
                if (event.drop.file != nullptr) {
                    engine.Drops().Drop(std::filesystem::u8path(event.drop.file));
                    SDL_free(event.drop.file);
                }
                break;
            case SDL_KEYUP:
                engine.Keys().Release(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (finger < 0 && !pointer.IsPressed()) {
                    pointer.Press(glm::vec2(event.button.x, event.button.y) * scale, mouseSource);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID || finger >= 0) break;
                if (pointer.IsPressed()) pointer.Move(glm::vec2(event.motion.x, event.motion.y) * scale);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (finger < 0 && pointer.IsPressed()) pointer.Release();
                break;
            case SDL_FINGERDOWN:
                // One finger steers; more fingers are not one touch and are left out.
                if (finger < 0 && !pointer.IsPressed()) {
                    finger = static_cast<long long>(event.tfinger.fingerId);
                    pointer.Press({event.tfinger.x * static_cast<float>(drawable.width),
                                   event.tfinger.y * static_cast<float>(drawable.height)},
                                  PointerSource::Touch);
                }
                break;
            case SDL_FINGERMOTION:
                if (static_cast<long long>(event.tfinger.fingerId) == finger) {
                    pointer.Move({event.tfinger.x * static_cast<float>(drawable.width),
                                  event.tfinger.y * static_cast<float>(drawable.height)});
                }
                break;
            case SDL_FINGERUP:
                if (static_cast<long long>(event.tfinger.fingerId) == finger) {
                    finger = -1;
                    pointer.Release();
                }
                break;
            default:
                break;
        }
    }
}

void Desktop::Draw() {
    renderer->Draw(engine.GetScene(), window->DrawableSize());
    drawn = true;
}

PixelImage Desktop::Capture(int x, int y, int width, int height) const {
    return window->ReadPixels(x, y, width, height);
}

Result<void> Desktop::SaveScreenshot(const std::filesystem::path& path) {
    // The back buffer is gone once shown: the current frame is drawn again to be read.
    Draw();
    const ScreenSize size = window->DrawableSize();
    return WritePng(path, window->ReadPixels(0, 0, size.width, size.height));
}

}  // namespace engine
