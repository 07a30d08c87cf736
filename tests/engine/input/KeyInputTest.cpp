/*
 * Checks how key events that arrive between ticks show up in the game: IsHeld changes at once,
 * while PressedThisFrame waits for the next tick and holds for that tick alone.
 */
#include "engine/input/KeyInput.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

TEST(KeyInputTest, APressCountsForTheNextTickOnlyAndRepeatsDoNotPressAgain) {
    engine::Engine engine;
    engine::KeyInput& keys = engine.Keys();
    keys.Press("Space");
    EXPECT_TRUE(keys.IsHeld("Space"));
    EXPECT_FALSE(keys.PressedThisFrame("Space")) << "input between ticks belongs to the next tick";
    engine.Tick(1.0 / 90.0);
    EXPECT_TRUE(keys.PressedThisFrame("Space"));
    EXPECT_FALSE(keys.PressedThisFrame("F1"));
    // A second Press with no Release between them, as a keyboard's auto-repeat sends.
    keys.Press("Space");
    engine.Tick(1.0 / 90.0);
    EXPECT_FALSE(keys.PressedThisFrame("Space")) << "a held key is pressed once";
    keys.Release("Space");
    EXPECT_FALSE(keys.IsHeld("Space"));
    keys.Press("Space");
    engine.Tick(1.0 / 90.0);
    EXPECT_TRUE(keys.PressedThisFrame("Space")) << "released and pressed again";
}

}  // namespace
