// The development keys as the desktop delivers them: SDL key events in the off-screen window.
#include "src/core/GameRoot.h"
#include "src/gameplay/DesktopKeys.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/Engine.h"
#include "engine/platform/sdl/Desktop.h"
#include "src/core/FPS.h"
#include "src/gameplay/PaintManager.h"

namespace {

using lumatrek::DesktopKeys;

// Takes a key the whole way, from SDL's queue through the desktop to the component in the scene.
// Members are destroyed in reverse order, so the desktop goes before the engine it was opened on.
class DesktopKeysTest : public ::testing::Test {
protected:
    // ASSERT returns from its function and cannot stand in a constructor, so a window that fails
    // to open is recorded with EXPECT and leaves desktop null; each test asserts it first.
    DesktopKeysTest() {
        engine.GetLog().SetPrinting(false);
        engine::DesktopOptions options;
        options.window = {120, 80, true, "keys"};
        engine::Result<std::unique_ptr<engine::Desktop>> opened = engine::Desktop::Open(engine, options);
        EXPECT_TRUE(opened) << opened.Error();
        if (opened) desktop = std::move(opened).Value();
        // Drops whatever opening the window queued, so that a test sees just the events it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        keys = &engine.GetScene().Create("Game").Add<DesktopKeys>();
    }
    // A press and release of the key between two frame ticks, as a quick tap arrives.
    void Tap(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        // Both events are delivered before the one tick, so the key is up again by the time the
        // frame runs; the press must still count.
        desktop->PumpEvents();
        engine.Tick(1.0 / 90.0);
    }

    lumatrek::GameRoot root;
    engine::Engine engine;
    std::unique_ptr<engine::Desktop> desktop;
    DesktopKeys* keys = nullptr;
};

TEST_F(DesktopKeysTest, F1ShowsAndHidesTheOverlayAndF2SwitchesPainting) {
    ASSERT_NE(desktop, nullptr);
    engine.Tick(1.0 / 90.0);
    EXPECT_EQ(keys->Overlay(), nullptr);
    Tap(SDLK_F1);
    ASSERT_NE(keys->Overlay(), nullptr);
    engine.Tick(1.0 / 90.0);
    EXPECT_TRUE(keys->Overlay()->IsActiveAndEnabled());
    // Logged while the overlay is enabled, whereas "unseen" comes while it is hidden. One entry
    // after the third tap shows that hiding stops the collecting but keeps the list.
    engine.GetLog().Warning("seen");
    Tap(SDLK_F1);
    EXPECT_FALSE(keys->Overlay()->IsActiveAndEnabled());
    engine.GetLog().Warning("unseen");
    Tap(SDLK_F1);
    EXPECT_TRUE(keys->Overlay()->IsActiveAndEnabled());
    ASSERT_EQ(keys->Overlay()->logList.size(), 1u);
    EXPECT_EQ(keys->Overlay()->logList[0].log, "seen");

    // Exists is asked first so that reading the state does not call for an instance; having none
    // counts as not painting.
    const bool before = lumatrek::PaintManager::Exists() && lumatrek::PaintManager::Instance().IsPainting();
    Tap(SDLK_F2);
    EXPECT_NE(lumatrek::PaintManager::Instance().IsPainting(), before);
    Tap(SDLK_F2);
    EXPECT_EQ(lumatrek::PaintManager::Instance().IsPainting(), before);
    lumatrek::PaintManager::Instance().SetPainting(false);
}

TEST_F(DesktopKeysTest, KeysAreHeldByTheirNamesAndEscapeIsNotTheirsToEndTheGame) {
    ASSERT_NE(desktop, nullptr);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_SPACE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    desktop->PumpEvents();
    engine.Tick(1.0 / 90.0);
    EXPECT_TRUE(engine.Keys().PressedThisFrame("Space"));
    EXPECT_FALSE(engine.App().QuitRequested());
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(engine.App().QuitRequested());
}

}  // namespace
