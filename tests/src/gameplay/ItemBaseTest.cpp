/*
 * Runs a level through BlockManager to check how obstacles and diamonds react to the character's
 * position. Obstacles are tested by the frame step itself, while diamonds wait for a separate
 * CheckDiamond call. The tests read an item's position first, then place the character relative to
 * it, and afterwards look at the item's state, its object and the counts or gold reported.
 */
#include "src/gameplay/ItemBase.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "RunFixture.h"

namespace {

using lumatrek::BlockBase;
using lumatrek::BlockKind;
using lumatrek::BlockManager;
using lumatrek::ItemBase;
using runtest::Event;

class ItemBaseTest : public runtest::RunFixture {};

TEST_F(ItemBaseTest, AnObstacleIsTouchedWithinHalfAUnitOnBothAxes) {
    struct Case {
        float along;
        float aside;
        bool touched;
    };
    // The limit is inclusive: 0.5 on both axes touches and 0.51 on either one does not. The last
    // case is near enough sideways but 0.6 off along the track, so one axis out of range is enough
    // to miss.
    const Case cases[] = {{0.5f, 0.5f, true},   {-0.5f, -0.5f, true}, {0.0f, 0.0f, true},
                          {0.51f, 0.0f, false}, {0.0f, 0.51f, false}, {-0.6f, 0.2f, false}};
    for (const Case& each : cases) {
        // A dropped-in obstacle block, taken off the track, leaves its obstacle standing alone.
        ReadyRun(runtest::SongAt14, {Event(4.0f, BlockKind::Obstacle, -1.0f, 1)});
        BlockManager& blocks = BlockManager::Instance();
        // Keeps the character far behind the track while the steps below bring the obstacle into
        // place, so nothing is touched during the set-up.
        PlaceCharacter(0.0f, -100.0f);
        StepLevel(1.2f);
        for (int i = 0; i < 3; ++i) StepLevel(1.2f, 0.05);
        blocks.CheckBlock(0);
        // Counts heard during the set-up are dropped, so the list checked below holds just what
        // the last step reports.
        HeardCounts().clear();
        // A value other than zero would reveal a reset as well as an increment.
        BlockBase::HitCount() = 5;
        const ItemBase& obstacle = blocks.ObstacleList()[0];
        // Taken before the touch, because the obstacle's object may be gone after the step and
        // only a handle can still report that.
        engine::Handle<engine::SceneObject> object = &obstacle.ItemTrans()->Owner();
        const glm::vec3 at = *obstacle.WorldPosition();
        PlaceCharacter(at.x + each.aside, at.z + each.along);
        StepLevel(1.3f);
        EXPECT_EQ(obstacle.CheckState(), each.touched) << each.along << ", " << each.aside;
        EXPECT_EQ(object.IsAlive(), !each.touched) << "a touched obstacle is destroyed at once";
        EXPECT_EQ(HeardCounts(), each.touched ? std::vector<int32_t>{-1} : std::vector<int32_t>{});
        EXPECT_EQ(BlockBase::HitCount(), 5) << "an obstacle leaves the hit count alone";
    }
}

TEST_F(ItemBaseTest, DiamondsAreTakenOnlyByThePickUpStepEachOnceForOneGold) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(0.5f)});
    StepLevel(0.0f);
    ASSERT_EQ(blocks.DiamondList().size(), 20u);
    const ItemBase& first = blocks.DiamondList()[0];
    const glm::vec3 at = *first.WorldPosition();
    PlaceCharacter(at.x, at.z);
    StepLevel(0.1f);
    // The character stands exactly on the diamond here, so distance cannot be the reason it is
    // left.
    EXPECT_FALSE(first.CheckState()) << "the frame step does not pick diamonds up";
    int gold = 0;
    const lumatrek::IntCallBack pay = [&gold](int32_t num) { gold += num; };
    blocks.CheckDiamond(at, pay);
    // The second call at the same spot must not pay again: the gold stays at 1 because the diamond
    // is already taken.
    blocks.CheckDiamond(at, pay);
    EXPECT_EQ(gold, 1);
    EXPECT_TRUE(first.CheckState());
    EXPECT_EQ(first.ItemTrans(), nullptr);
    blocks.CheckDiamond(at + glm::vec3(0.0f, 0.0f, 2.5f), lumatrek::IntCallBack());
    EXPECT_TRUE(blocks.DiamondList()[1].CheckState()) << "no callback is fine";
}

TEST_F(ItemBaseTest, ADiamondTurnsAboutTheUpAxisAtTwoHundredDegreesASecond) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(0.5f)});
    StepLevel(0.0f);
    const engine::Transform* diamond = blocks.DiamondList()[0].ItemTrans();
    const glm::quat before = diamond->WorldRotation();
    StepLevel(0.0f, 0.1);
    // Multiplying by the inverse of the earlier rotation leaves just the turn made in this step,
    // expressed in world axes. At 200 degrees a second, 0.1 seconds gives 20 degrees.
    const glm::quat turn = diamond->WorldRotation() * glm::inverse(before);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 20.0f, 1e-3f);
    const glm::vec3 axis = glm::axis(turn);
    // The sign of the axis depends on the direction of the turn, which this test leaves open.
    EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-4f);
}

}  // namespace
