/*
 * Checks the fitting of a canvas to the screen and the conversion between canvas and screen
 * positions, using the fixture's lower canvas. Canvas units differ from pixels by a scale, and
 * local y points up while screen y runs down from the top.
 */
#include "engine/ui/CanvasLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/UiCanvasFixture.h"

namespace {

class CanvasLayoutTest : public testsupport::UiCanvasFixture {};

TEST_F(CanvasLayoutTest, ACanvasCoversTheScreenAndItsChildrenKeepTheirAnchoring) {
    engine::SceneObject& bar = MakeRect<>(*lower, "TopBar", {0, 100});
    auto* rect = bar.Get<engine::RectTransform>();
    // Anchors spanning the full width make the bar as wide as the canvas despite its width of 0;
    // anchors and pivot at y = 1 pin it to the top edge.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    struct Case {
        engine::ScreenSize screen;
        float match;
        glm::vec2 canvas;
        engine::Rect barOnScreen;
    };
    // With match 1 the canvas height stays 1920. On 1200 x 1600 the scale is 1600 / 1920 = 0.833,
    // so the canvas is 1200 / 0.833 = 1440 wide and the bar covers 83.3 pixels.
    const Case cases[] = {
        {{1080, 1920}, 1.0f, {1080, 1920}, {{0, 0}, {1080, 100}}},
        {{1080, 2400}, 0.0f, {1080, 2400}, {{0, 0}, {1080, 100}}},
        {{540, 960}, 1.0f, {1080, 1920}, {{0, 0}, {540, 50}}},
        {{1200, 1600}, 1.0f, {1440, 1920}, {{0, 0}, {1200, 1600.0f / 1920.0f * 100.0f}}},
    };
    for (const Case& each : cases) {
        engine.App().SetScreen(each.screen);
        lower->Get<engine::CanvasScaler>()->matchWidthOrHeight = each.match;
        engine::FitCanvas(*lower, each.screen);
        EXPECT_EQ(lower->Get<engine::RectTransform>()->Size(), each.canvas) << each.screen.width;
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f)) << "still at the top";
        const engine::Rect screen = *engine::ScreenRect(*rect, each.screen);
        EXPECT_NEAR(screen.min.x, each.barOnScreen.min.x, 1e-2);
        EXPECT_NEAR(screen.min.y, each.barOnScreen.min.y, 1e-2);
        EXPECT_NEAR(screen.max.x, each.barOnScreen.max.x, 1e-2);
        EXPECT_NEAR(screen.max.y, each.barOnScreen.max.y, 1e-2);
    }
}

TEST_F(CanvasLayoutTest, ScreenPointsMapIntoLocalSpace) {
    engine::SceneObject& box = MakeRect<>(*lower, "Box", {100, 100}, {100, 200});
    // The box centre lies 100 right of and 200 above the screen centre (540, 960), so this point
    // is 10 right of it and 10 below.
    const glm::vec2 local = *engine::ScreenToLocal(*box.Get<engine::RectTransform>(),
                                                   {540.0f + 110.0f, 960.0f - 190.0f}, engine.App().Screen());
    EXPECT_NEAR(local.x, 10.0f, 1e-3);
    EXPECT_NEAR(local.y, -10.0f, 1e-3);
    // Not placed under a canvas, so there is no mapping to the screen and the result is empty.
    engine::SceneObject& loose = engine.GetScene().Create("Loose");
    EXPECT_FALSE(
        engine::ScreenToLocal(loose.Add<engine::RectTransform>(), {0.0f, 0.0f}, engine.App().Screen()));
}

}  // namespace
