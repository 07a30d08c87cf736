// The desktop's events steer the character: a finger on the touch screen, or the mouse when it stands in
// for one finger (as it does by default), fed through SDL's event queue to the off-screen window.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "ServicesFixture.h"
#include "engine/platform/sdl/Desktop.h"
#include "src/gameplay/PlayerManager.h"
#include "src/save/UserDataManager.h"

namespace {

using lumatrek::PlayerManager;

constexpr int windowWidth = 400;
constexpr int windowHeight = 200;

enum class Source { Finger, Mouse };

// One way of feeding the same drag. The pair of source and mouseAsTouch decides whether the
// character should move at all.
struct TouchCase {
    const char* name;
    Source source;
    bool mouseAsTouch;
    // The character's local x after dragging a quarter of the screen to the right.
    float steered;
};

class PlayerManagerTouchTest : public gameplaytest::ServicesFixture {
protected:
    PlayerManagerTouchTest() {
        // The skin's row and its template have to exist before a test calls LoadPlayerByID(1), and
        // the path in the row must match the one given to Resource below.
        LoadTables(
            {lumatrek::PlayerConfigure{{}, 1, "skin", "icon", 0, 0, "Players/Skin1", {0.0f, 0.0f, 0.0f}}},
            {});
        Resource("Players/Skin1", R"({"name": "Skin1", "children": [
            {"name": "001"}, {"name": "002"}, {"name": "003"}, {"name": "Body", "children": [{"name": "Hat"}]}]})");
    }
    // A test may end with a finger still down, as the second-finger test does, so the press is
    // ended here and not left to the next case.
    ~PlayerManagerTouchTest() override { engine.Pointer().Release(); }

    // An ASSERT in this helper returns from the helper alone, and the calling test carries on
    // unless it checks the outcome itself.
    void Open(bool mouseAsTouch) {
        engine::DesktopOptions options;
        options.window = {windowWidth, windowHeight, true, "touch"};
        options.mouseAsTouch = mouseAsTouch;
        engine::Result<std::unique_ptr<engine::Desktop>> opened = engine::Desktop::Open(engine, options);
        ASSERT_TRUE(opened) << opened.Error();
        desktop = std::move(opened).Value();
        // Events queued while the window was opening are dropped, so the first pump delivers just
        // what the test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // x and y as fractions of the window.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        // SDL reports finger positions as fractions from 0 to 1, so they go in unscaled, unlike
        // the mouse's pixels.
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.pressure = 1.0f;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void Mouse(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(x * windowWidth);
            event.motion.y = static_cast<Sint32>(y * windowHeight);
            // The left button is reported as held in each motion, even in one sent after the lift,
            // so the end of a drag is told by the button-up event alone.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(x * windowWidth);
            event.button.y = static_cast<Sint32>(y * windowHeight);
        }
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on failure, hence the exact comparison.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // Press, Move and Lift share finger id 7, which makes them one continuous touch, and they stay
    // at mid-height so that only x changes.
    void Press(Source source, float x) {
        if (source == Source::Finger)
            Finger(SDL_FINGERDOWN, 7, x, 0.5f);
        else
            Mouse(SDL_MOUSEBUTTONDOWN, x, 0.5f);
    }
    void Move(Source source, float x) {
        if (source == Source::Finger)
            Finger(SDL_FINGERMOTION, 7, x, 0.5f);
        else
            Mouse(SDL_MOUSEMOTION, x, 0.5f);
    }
    void Lift(Source source, float x) {
        if (source == Source::Finger)
            Finger(SDL_FINGERUP, 7, x, 0.5f);
        else
            Mouse(SDL_MOUSEBUTTONUP, x, 0.5f);
    }
    // The events reach the engine, then one frame tick with the character's step.
    void Frame() {
        // The order matters: the pumped events must have reached the pointer before the tick, and
        // the character's step then works from that frame's state.
        desktop->PumpEvents();
        engine.Tick(1.0 / 90.0);
        players.OnUpdaten();
    }

    PlayerManager& players = PlayerManager::Instance();
    // Being a member of the derived fixture, the window closes before the inherited engine it was
    // opened with is destroyed.
    std::unique_ptr<engine::Desktop> desktop;
};

class TouchSourceTest : public PlayerManagerTouchTest, public ::testing::WithParamInterface<TouchCase> {};

// At sensitivity 4 a drag from 0.5 to 0.75 covers a quarter of the screen, and 0.25 * 4 gives the
// 1.0 expected of the steering sources.
TEST_P(TouchSourceTest, ADragAcrossTheWindowSteersTheCharacter) {
    const TouchCase& touch = GetParam();
    Open(touch.mouseAsTouch);
    // Stops the test here if the window did not open at the requested size.
    ASSERT_EQ(engine.App().Screen().width, windowWidth);
    lumatrek::UserDataManager::Instance().UpdateSensitivity(4.0f);
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    // The press gets a frame of its own, so the drag has a settled starting point before the
    // motion arrives.
    Press(touch.source, 0.5f);
    Frame();
    EXPECT_TRUE(engine.Pointer().IsPressed());
    Move(touch.source, 0.75f);
    Frame();
    EXPECT_NEAR(players.PlayerLocalPos().x, touch.steered, 1e-4f);
    Lift(touch.source, 0.75f);
    Frame();
    EXPECT_FALSE(engine.Pointer().IsPressed());
    // This goes half a screen back to the left, far enough that a touch still being followed would
    // show clearly in x.
    Move(touch.source, 0.25f);
    Frame();
    EXPECT_NEAR(players.PlayerLocalPos().x, touch.steered, 1e-4f) << "a lifted finger steers no more";
}

// The plain mouse still counts as pressed but must leave x at 0. The names become part of the test
// names, so they hold only letters and must differ.
INSTANTIATE_TEST_SUITE_P(Sources, TouchSourceTest,
                         ::testing::Values(TouchCase{"AFinger", Source::Finger, true, 1.0f},
                                           TouchCase{"TheMouseStandingInForAFinger", Source::Mouse, true,
                                                     1.0f},
                                           TouchCase{"TheMouseAsAMouse", Source::Mouse, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerManagerTouchTest, OnlyTheFirstFingerSteersAndASecondOneIsLeftOut) {
    Open(true);
    lumatrek::UserDataManager::Instance().UpdateSensitivity(4.0f);
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Frame();
    // The second finger lands and slides left in one frame. Had it taken over the steering, x
    // would leave 0.
    Finger(SDL_FINGERDOWN, 2, 0.1f, 0.5f);
    Finger(SDL_FINGERMOTION, 2, 0.0f, 0.5f);
    Frame();
    EXPECT_NEAR(players.PlayerLocalPos().x, 0.0f, 1e-4f);
    // The second finger's lift comes ahead of the first one's motion in the same frame, so the
    // motion has to steer after another finger has gone up.
    Finger(SDL_FINGERUP, 2, 0.0f, 0.5f);
    Finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f);
    Frame();
    EXPECT_TRUE(engine.Pointer().IsPressed()) << "the second finger's lift does not end the first's touch";
    EXPECT_NEAR(players.PlayerLocalPos().x, 1.0f, 1e-4f);
}

}  // namespace
