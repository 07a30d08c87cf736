/*
 * Checks when a pointer press becomes visible to frame code, by placing calls between engine
 * ticks.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

TEST(PointerInputFrameTest, APressBelongsToTheNextTickAndOnlyATouchCountsAsOne) {
    engine::Engine engine;
    engine::PointerInput& pointer = engine.Pointer();
    engine.Tick(0.01);
    pointer.Press(glm::vec2(10.0f, 20.0f));
    // The press came after the tick, so the flag waits for the next tick and then holds for that
    // one only.
    EXPECT_FALSE(pointer.PressedThisFrame());
    engine.Tick(0.01);
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_TRUE(pointer.IsPressed());
    EXPECT_EQ(pointer.TouchCount(), 1);
    pointer.Move(glm::vec2(30.0f, 20.0f));
    engine.Tick(0.01);
    EXPECT_FALSE(pointer.PressedThisFrame());
    EXPECT_EQ(pointer.Position(), glm::vec2(30.0f, 20.0f));
    pointer.Release();
    EXPECT_EQ(pointer.TouchCount(), 0);

    pointer.Press(glm::vec2(5.0f, 5.0f), engine::PointerSource::Mouse);
    engine.Tick(0.01);
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_TRUE(pointer.IsPressed());
    // A mouse press is held like a touch but leaves the touch count at zero.
    EXPECT_EQ(pointer.TouchCount(), 0);
}

}  // namespace
