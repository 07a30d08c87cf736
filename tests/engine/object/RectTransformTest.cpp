/*
 * Checks how a rectangle's size and corners follow from its anchors, pivot, size offset and
 * anchored position, along a chain of canvas, panel and button. Each level is resolved against the
 * one above it, so the canvas size feeds the panel's, and the panel's corner places the button.
 */
#include "engine/object/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

TEST(RectTransformTest, StretchedAndPointAnchorsResolveAgainstTheParentRectangle) {
    engine::Engine engine;
    engine::SceneObject& canvas = engine.GetScene().Create("Canvas");
    engine::RectTransform& root = canvas.Add<engine::RectTransform>();
    root.SetAnchors({0, 0}, {0, 0});
    root.SetSizeOffset({1080, 1920});

    engine::SceneObject& panel = engine.GetScene().Create("Panel", &canvas.GetTransform());
    engine::RectTransform& stretched = panel.Add<engine::RectTransform>();
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeOffset({-40, -40});
    stretched.SetAnchoredPosition({0, 0});
    // Where the anchors span the parent, the size offset is added to the parent's size: 1080 - 40
    // = 1040 and 1920 - 40 = 1880.
    EXPECT_EQ(stretched.Size(), glm::vec2(1040, 1880));

    engine::SceneObject& button = engine.GetScene().Create("Button", &panel.GetTransform());
    engine::RectTransform& corner = button.Add<engine::RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeOffset({100, 50});
    corner.SetAnchoredPosition({-10, -10});
    const std::array<glm::vec3, 4> world = corner.WorldCorners();
    // Top-right of the panel is (520, 940) around the canvas origin; the button hangs 10 units inside.
    EXPECT_NEAR(world[2].x, 510.0f, 1e-3);
    EXPECT_NEAR(world[2].y, 930.0f, 1e-3);
    EXPECT_NEAR(world[0].x, 410.0f, 1e-3);
    EXPECT_NEAR(world[0].y, 880.0f, 1e-3);

    // Local position and anchored position are two views of one placement.
    button.GetTransform().SetLocalPosition({0, 0, 0});
    // At local zero the button's pivot sits on the panel's centre while its anchor stays at (520,
    // 940), so anchor to pivot is (-520, -940).
    EXPECT_EQ(corner.AnchoredPosition(), glm::vec2(-520, -940));
}

}  // namespace
