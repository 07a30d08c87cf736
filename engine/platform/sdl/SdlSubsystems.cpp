/*
 * SDL counts the starts of each part, so every successful start needs one stop; SDL itself quits
 * when none remains.
 */
#include "engine/platform/sdl/SdlSubsystems.h"

#include <SDL2/SDL.h>

#include <string>

namespace engine {

Result<void> StartSdlSubsystem(uint32_t flags) {
    if (SDL_InitSubSystem(flags) != 0) return Failure(std::string("SDL cannot start: ") + SDL_GetError());
    return {};
}

void StopSdlSubsystem(uint32_t flags) {
    SDL_QuitSubSystem(flags);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine
