/*
 * Feeds made-up SDL events through the desktop backend and checks what the engine hands to the
 * game. An event passes two stages: PumpEvents takes it from SDL's queue, and the next engine tick
 * publishes it as a dropped file, a text entry or a key state. Text entry depends on the focus:
 * while an owner holds it, typing goes to that field and is kept from the game's keys. Pad buttons
 * and stick directions appear as named keys beside those of the keyboard.
 */
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/sdl/OffscreenFixture.h"

namespace {

class DesktopInputTest : public testsupport::OffscreenFixture {
protected:
    // The event is zeroed first, so fields not set here hold 0. SDL copies it into its queue,
    // which lets the local go out of scope.
    static void PushKey(SDL_Keycode key, uint16_t modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }
    static void PushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Text longer than the event's fixed buffer is cut off, still with its terminator, so test
        // strings have to be short.
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        SDL_PushEvent(&event);
    }
    // What a focused owner is handed in the next frame tick.
    std::vector<engine::TextEntry> NextTick() {
        // Pumping has to come before the tick, or the queued events would only show up a tick
        // later.
        desktop->PumpEvents();
        engine.Tick(0.01);
        return engine.TextEntry().ThisFrame();
    }

    // Only its address matters, as the identity that takes and gives up the focus.
    const int owner = 0;
};

TEST_F(DesktopInputTest, ADroppedFileIsHandedOutInTheNextTick) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    // The backend frees what the system allocated for the drop.
    event.drop.file = SDL_strdup("/home/player/Music/我的歌.mp3");
    SDL_PushEvent(&event);
    desktop->PumpEvents();
    // Pumped but not yet ticked, so the file must not be visible.
    EXPECT_TRUE(engine.Drops().Take().empty());
    engine.Tick(0.01);
    EXPECT_EQ(engine.Drops().Take(),
              std::vector<std::filesystem::path>{std::filesystem::u8path("/home/player/Music/我的歌.mp3")});
}

TEST_F(DesktopInputTest, TypedTextAndEditingKeysReachTheTextStreamOnlyWhileSomeoneHasTheFocus) {
    PushText("lost");
    PushKey(SDLK_BACKSPACE);
    EXPECT_TRUE(NextTick().empty()) << "no field has the focus: nothing is typed";

    engine.TextEntry().Focus(&owner);
    desktop->PumpEvents();
    PushText("ab");
    PushText("歌");
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_RETURN);
    PushKey(SDLK_ESCAPE);
    const std::vector<engine::TextEntry> entries = NextTick();
    // Five events give four entries: the two pieces of text in a row merge into one, while each
    // editing key stays separate and in order. Nothing typed before the focus was taken turns up
    // here.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, engine::TextEntryKind::Text);
    EXPECT_EQ(entries[0].text, "ab歌");
    EXPECT_EQ(entries[1].kind, engine::TextEntryKind::Erase);
    EXPECT_EQ(entries[2].kind, engine::TextEntryKind::Submit);
    EXPECT_EQ(entries[3].kind, engine::TextEntryKind::Cancel);
    EXPECT_FALSE(engine.App().QuitRequested()) << "Esc leaves the field, not the game";

    PushKey(SDLK_SPACE);
    PushKey(SDLK_F1);
    NextTick();
    EXPECT_FALSE(engine.Keys().PressedThisFrame("Space")) << "a key that types belongs to the field";
    // F1 types nothing, so it reaches the game's keys even while the field has the focus.
    EXPECT_TRUE(engine.Keys().PressedThisFrame("F1"));

    ASSERT_EQ(SDL_SetClipboardText("/tmp/pasted.mp3\n"), 0) << SDL_GetError();
    PushKey(SDLK_v, KMOD_LCTRL);
    const std::vector<engine::TextEntry> pasted = NextTick();
    ASSERT_EQ(pasted.size(), 1u) << "Ctrl+V pastes";
    EXPECT_EQ(pasted[0].text, "/tmp/pasted.mp3") << "a pasted line comes without its line break";

    // With the focus given up, the same key that cancelled the entry above becomes an ordinary key
    // press.
    engine.TextEntry().Blur(&owner);
    PushKey(SDLK_ESCAPE);
    desktop->PumpEvents();
    engine.Tick(1.0 / 90.0);
    EXPECT_TRUE(engine.Keys().PressedThisFrame("Escape")) << "without a field Esc is a key the game acts on";
    EXPECT_FALSE(engine.App().QuitRequested());
}

TEST_F(DesktopInputTest, APadsButtonsAndStickAreHeldKeysByTheirNames) {
    // Here the first argument is the button code, not the number of a pad.
    const auto button = [](Uint8 which, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = which;
        SDL_PushEvent(&event);
    };
    const auto stick = [](Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        SDL_PushEvent(&event);
    };
    const engine::KeyInput& keys = engine.Keys();
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    NextTick();
    EXPECT_TRUE(keys.PressedThisFrame("PadA"));
    EXPECT_TRUE(keys.IsHeld("PadLeft"));
    button(SDL_CONTROLLER_BUTTON_A, false);
    NextTick();
    EXPECT_FALSE(keys.IsHeld("PadA"));
    // Releasing one button must not release another that is still down.
    EXPECT_TRUE(keys.IsHeld("PadLeft"));

    // Past half its travel the stick holds its direction; it lets go only back under about a third.
    const struct {
        Uint8 axis;
        Sint16 value;
        const char* key;
        bool held;
    } moves[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, "StickRight", false},
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, "StickRight", true},
        {SDL_CONTROLLER_AXIS_LEFTX, 14000, "StickRight", true},
        {SDL_CONTROLLER_AXIS_LEFTX, 9000, "StickRight", false},
        {SDL_CONTROLLER_AXIS_LEFTY, -30000, "StickUp", true},
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, "StickUp", false},
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, "StickDown", true},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, "StickRight", false},
    };
    // The rows run in order and build on each other. Of a full travel of 32767, 14000 is about 43
    // percent: too little to press, but enough to stay held after 20000. Up is negative on the
    // vertical axis, and swinging to the other side releases one direction and holds the opposite.
    // The right stick must not set the left one's keys.
    for (const auto& move : moves) {
        stick(move.axis, move.value);
        NextTick();
        EXPECT_EQ(keys.IsHeld(move.key), move.held) << move.key << " at " << move.value;
    }
}

}  // namespace
