/*
 * Ticks a small engine with a streak component and compares the points of its line with positions
 * worked out by hand. The first point sits on the object and the later ones trail behind, with
 * sway and jitter added on top. The component's fields have to be set before the first tick,
 * because that tick builds the line from them.
 */
#include "src/gameplay/LineRenderAni.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace {

using lumatrek::LineRenderAni;

constexpr float frame = 1.0f / 90.0f;

class LineRenderAniTest : public ::testing::Test {
protected:
    LineRenderAniTest() { engine.GetLog().SetPrinting(false); }
    // The object sits away from the world origin, so a point that forgot to add the object's
    // position would show. The scene owns the component; the reference is good for as long as the
    // object lives.
    LineRenderAni& Make(int32_t points, glm::vec3 end) {
        engine::SceneObject& object = engine.GetScene().Create("Streak");
        object.GetTransform().SetLocalPosition(origin);
        LineRenderAni& line = object.Add<LineRenderAni>();
        line.lengthOfLineRenderer = points;
        line.DingDian = end;
        return line;
    }
    [[nodiscard]] static float Near(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b); }

    const glm::vec3 origin{1.0f, 2.0f, 3.0f};
    engine::Engine engine;
    // Declared after the engine because it is built from the engine's log, and so it is destroyed
    // before it.
    testsupport::LogCapture capture{engine.GetLog()};
};

TEST_F(LineRenderAniTest, TheLineStartsStraightAndEachPointChasesTheOneBefore) {
    LineRenderAni& line = Make(5, {0.0f, 0.0f, 4.0f});
    line.RaoDongSpeed = 1.0f;
    // A tick of zero length builds the line without letting time pass. Five points over a length
    // of 4 leave 4 / (5 - 1) = 1 unit between neighbours.
    engine.Tick(0.0);
    ASSERT_NE(line.lineR, nullptr);
    ASSERT_EQ(line.lineR->PositionCount(), 5);
    for (int j = 0; j < 5; ++j)
        EXPECT_LT(Near(line.lineR->Points()[static_cast<size_t>(j)], origin + glm::vec3(0, 0, j)), 1e-4f)
            << j;

    // The object jumps sideways: the head follows at once, the rest close 3 / 90 of their gap a frame.
    line.OwnerTransform().SetLocalPosition(origin + glm::vec3(3.0f, 0.0f, 0.0f));
    engine.Tick(frame);
    const std::vector<glm::vec3>& points = line.lineR->Points();
    EXPECT_LT(Near(points[0], origin + glm::vec3(3.0f, 0.0f, 0.0f)), 1e-5f);
    const float pull = 3.0f * frame;
    // The gap is 3 and the pull 3 / 90, so the second point moves 0.1 in the first frame, from x =
    // 1.0 to 1.1.
    EXPECT_NEAR(points[1].x, origin.x + 3.0f * pull, 1e-4f);
    // Each lags more than the one before, so the streak bends like a whip.
    for (size_t i = 2; i < points.size(); ++i) EXPECT_LT(points[i].x, points[i - 1].x) << i;
    for (int tick = 0; tick < 600; ++tick) engine.Tick(frame);
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].x, origin.x + 3.0f, 1e-3f) << "settled " << i;
}

TEST_F(LineRenderAniTest, TwoPointsKeepTheEndPointAwayPlusSwayAndJitter) {
    LineRenderAni& line = Make(2, {0.0f, 0.0f, 2.0f});
    // 90 times a frame of 1 / 90 is a pull of 1, so the end point reaches its target within one
    // frame. What remains of the offset is then sway and jitter without any lag.
    line.GenSuiSpeed = 90.0f;
    line.PingPong = {0.5f, 0.0f, 0.0f};
    line.RaoDongSpeed = 2.0f;
    line.SuiJi = {0.0f, 0.1f, 0.0f};
    engine.Tick(0.0);
    for (int tick = 0; tick < 20; ++tick) {
        engine.Tick(frame);
        // The 1.0 added to the phase is the index of the end point, so points further along would
        // sway with a shift.
        const float sway = 0.5f * std::sin(engine.GetClock().GameTime() * 2.0f + 1.0f);
        const glm::vec3 offset = line.lineR->Points()[1] - (origin + glm::vec3(0.0f, 0.0f, 2.0f));
        // The line points along +Z already, so the sway and jitter stay on their own axes.
        EXPECT_NEAR(offset.x, sway, 1e-4f) << tick;
        // The jitter has no fixed value to compare with, so its bound is checked, with a little
        // room for rounding.
        EXPECT_LE(std::abs(offset.y), 0.1f + 1e-5f) << tick;
        EXPECT_NEAR(offset.z, 0.0f, 1e-4f) << tick;
    }
}

TEST_F(LineRenderAniTest, ASwaySpeedOfZeroStillCreepsAndFollowTurnsTheEndWithTheObject) {
    LineRenderAni& still = Make(2, {0.0f, 0.0f, 1.0f});
    still.RaoDongSpeed = 0.0f;
    still.PingPong = {1.0f, 0.0f, 0.0f};
    engine.Tick(0.0);
    const glm::vec3 sway = still.PingPongPianYi(0);
    EXPECT_FLOAT_EQ(still.RaoDongSpeed, 0.001f);
    engine.Tick(1.0 / 3.0);
    // At a speed of 0.001 a third of a second moves the phase by only about 0.0003, so the test
    // asks for a difference and not for a certain amount.
    EXPECT_NE(still.PingPongPianYi(0), sway);

    LineRenderAni& follow = Make(3, glm::vec3(0.0f));
    follow.Follow = true;
    follow.DingDianJuli = 2.0f;
    follow.OwnerTransform().SetLocalEulerDegrees({0.0f, 90.0f, 0.0f});
    engine.Tick(frame);
    // With Follow on, the end is recomputed as the object's forward axis times DingDianJuli. It
    // stays an offset from the object, so the object's own position does not appear in the
    // expected (2, 0, 0).
    EXPECT_LT(Near(follow.DingDian, {2.0f, 0.0f, 0.0f}), 1e-5f) << "the forward axis turned to +X";
}

TEST_F(LineRenderAniTest, ALineOfFewerThanTwoPointsIsRefused) {
    const LineRenderAni& line = Make(1, {0.0f, 0.0f, 1.0f});
    engine.Tick(frame);
    engine.Tick(frame);
    EXPECT_EQ(line.lineR, nullptr);
    // Two ticks have passed but one error is expected, so the refusal must not be logged again in
    // each frame.
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_EQ(capture.errors[0], "a streak needs two points or more, and has too few on Streak");
}

}  // namespace
