/*
 * Moves an object frame by frame and checks which of its world positions a trail keeps. Each step
 * sets the position first and then ticks the engine, and it is during the tick that the trail adds
 * a point and drops old ones. Age, minimum distance, drawing and activity decide what stays, and
 * the last test reads the settings from JSON.
 */
#include "engine/render/LineTrail.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"

namespace {

using engine::LineTrail;

class LineTrailTest : public testsupport::RenderFixture {
protected:
    LineTrailTest() {
        // The raised parent makes world and local positions differ, so a trail that stored local
        // points would be caught.
        parent.GetTransform().SetLocalPosition({0, 1, 0});
        // Between three and four steps of 0.1 seconds, so rounding in the summed time cannot
        // change which points expire.
        trail.time = 0.35f;
        trail.minDistance = 0.1f;
    }
    // One frame of `seconds` in which the trail's object moves to local z.
    void StepTo(float z, double seconds = 0.1) {
        runner.GetTransform().SetLocalPosition({0, 0, z});
        engine.Tick(seconds);
    }
    [[nodiscard]] std::vector<float> Zs() const {
        std::vector<float> zs;
        for (const glm::vec3& point : trail.Points()) zs.push_back(point.z);
        return zs;
    }

    // The members are initialised in this order, since the runner needs its parent and the trail
    // its object.
    engine::SceneObject& parent = engine.GetScene().Create("Players");
    engine::SceneObject& runner = engine.GetScene().Create("001", &parent.GetTransform());
    LineTrail& trail = runner.Add<LineTrail>();
};

TEST_F(LineTrailTest, KeepsTheWorldPositionsOfTheLastTimeSecondsOldestFirst) {
    for (int i = 1; i <= 8; ++i) StepTo(static_cast<float>(i));
    // Passed 0, 0.1, 0.2 and 0.3 seconds ago; 0.4 is beyond the trail's time.
    EXPECT_EQ(Zs(), (std::vector<float>{5, 6, 7, 8}));
    // y is 1 from the parent, although the runner's local y is 0.
    EXPECT_EQ(trail.Points().back(), glm::vec3(0, 1, 8));
}

TEST_F(LineTrailTest, ATrailNobodyDrawsKeepsNoPoints) {
    engine.SetDrawn(false);
    for (int i = 1; i <= 4; ++i) StepTo(static_cast<float>(i));
    EXPECT_TRUE(trail.Points().empty());
    engine.SetDrawn(true);
    StepTo(5.0f);
    // Only the new position appears; nothing passed while undrawn is filled in later.
    EXPECT_EQ(Zs(), (std::vector<float>{5}));
}

TEST_F(LineTrailTest, PointsCloserThanTheMinimumDistanceAreNotAdded) {
    // Long enough that no point expires during the test, which leaves distance as the only reason
    // to skip one.
    trail.time = 10.0f;
    // 1.05 and 1.09 lie less than 0.1 from the kept 1.0, and 1.25 only 0.05 from 1.2.
    for (const float z : {1.0f, 1.05f, 1.09f, 1.2f, 1.25f}) StepTo(z);
    EXPECT_EQ(Zs(), (std::vector<float>{1.0f, 1.2f}));
}

TEST_F(LineTrailTest, AStillObjectKeepsOnePointAndGameTimeStopsTheTrail) {
    StepTo(1.0f);
    StepTo(2.0f);
    for (int i = 0; i < 10; ++i) StepTo(2.0f);
    // The point at 2 stays although it was first reached a second ago, well over the trail's 0.35.
    EXPECT_EQ(Zs(), (std::vector<float>{2.0f}));
    engine.GetClock().SetTimeScale(0.0f);
    StepTo(3.0f);
    // A whole real second passes, but at time scale 0 the points do not age, while new positions
    // are still added.
    StepTo(4.0f, 1.0);
    EXPECT_EQ(Zs(), (std::vector<float>{2.0f, 3.0f, 4.0f}));
}

TEST_F(LineTrailTest, DeactivationClearsAndTheTrailStartsAfreshWhereTheObjectIsShown) {
    StepTo(1.0f);
    StepTo(2.0f);
    runner.SetActiveFlag(false);
    EXPECT_TRUE(trail.Points().empty());
    StepTo(10.0f);
    EXPECT_TRUE(trail.Points().empty());
    runner.SetActiveFlag(true);
    StepTo(11.0f);
    // The point at 2 is gone, so no line is drawn across the gap to 11.
    EXPECT_EQ(Zs(), (std::vector<float>{11.0f}));
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(LineTrailTest, ReadsItsTemplateAndFadesItsColourWithoutAnEndColour) {
    engine::SceneObject& full =
        FromEntry(R"({"type": "LineTrail", "time": 0.5, "width": 0.3, "color": "#00E5FF",
        "endColor": "#FF000080", "minDistance": 0.2})");
    const LineTrail& read = *full.Get<LineTrail>();
    EXPECT_FLOAT_EQ(read.time, 0.5f);
    EXPECT_FLOAT_EQ(read.width, 0.3f);
    EXPECT_FLOAT_EQ(read.minDistance, 0.2f);
    EXPECT_EQ(read.color, glm::vec4(0, 229.0f / 255, 1, 1));
    EXPECT_EQ(read.endColor, glm::vec4(1, 0, 0, 128.0f / 255));

    const LineTrail& faded = *FromEntry(R"({"type": "LineTrail", "color": "#00E5FF"})").Get<LineTrail>();
    // Without an end colour the start colour is reused with alpha 0.
    EXPECT_EQ(faded.endColor, glm::vec4(0, 229.0f / 255, 1, 0));
    EXPECT_TRUE(capture.errors.empty());

    const LineTrail& bad =
        *FromEntry(R"({"type": "LineTrail", "time": -1, "width": "wide"})").Get<LineTrail>();
    EXPECT_FLOAT_EQ(bad.time, LineTrail().time);
    EXPECT_FLOAT_EQ(bad.width, LineTrail().width);
    EXPECT_EQ(capture.errors.size(), 2u);
}

}  // namespace
