// Lines of line renderers drawn as ribbons of even width, coloured from their first point to their last.
#include <gtest/gtest.h>

#include "engine/platform/sdl/OffscreenFixture.h"
#include "engine/render/LineRenderer.h"

namespace {

using SceneDrawerLinesTest = testsupport::OffscreenFixture;

TEST_F(SceneDrawerLinesTest, ALineCrossesTheViewFadingFromItsFirstColourToItsLast) {
    const engine::PixelImage empty = Frame();
    engine::LineRenderer& line = engine.GetScene().Create("Line").Add<engine::LineRenderer>();
    line.width = 0.6f;
    line.color = {1.0f, 0.0f, 0.0f, 1.0f};
    line.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
    line.SetPositionCount(3);
    line.SetPosition(0, {-3.0f, 0.0f, 0.0f});
    line.SetPosition(1, {0.0f, 0.0f, 0.0f});
    line.SetPosition(2, {3.0f, 0.0f, 0.0f});
    const engine::PixelImage drawn = Frame();
    const int middle = height / 2;
    // The camera looks along +Z with +X on the screen's right.
    const glm::ivec4 left = PixelAt(drawn, width / 2 - 20, middle);
    const glm::ivec4 centre = PixelAt(drawn, width / 2, middle);
    const glm::ivec4 right = PixelAt(drawn, width / 2 + 20, middle);
    EXPECT_GT(left.r, left.b) << "the first point's end is red";
    EXPECT_GT(right.b, right.r) << "the last point's end is blue";
    EXPECT_TRUE(Near(centre, {0.5f, 0.0f, 0.5f, 1.0f}, 40)) << centre.r << " " << centre.g << " " << centre.b;
    EXPECT_EQ(PixelAt(drawn, width / 2, middle - 40), PixelAt(empty, width / 2, middle - 40))
        << "nothing far from the line";

    line.SetPositionCount(1);
    EXPECT_EQ(PixelAt(Frame(), width / 2, middle), PixelAt(empty, width / 2, middle))
        << "one point is no line";
}

}  // namespace
