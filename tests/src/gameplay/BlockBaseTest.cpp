/*
 * Tests single blocks by laying out a short level, placing the character relative to a block and
 * stepping the level at a chosen song time. Hits and misses are read from the counts the fixture
 * has heard: a positive number is the current hit streak and -1 stands for a miss or an obstacle
 * contact. Other tests follow colour steps, sideways movement and the drop from the waiting place,
 * including what becomes of an attached obstacle. An event's block time is 0.2 s later than the
 * event, which decides when it drops.
 */
#include "src/gameplay/BlockBase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RunFixture.h"
#include "src/core/Common.h"
#include "src/gameplay/EffectManager.h"

namespace {

using lumatrek::BlockBase;
using lumatrek::BlockKind;
using lumatrek::BlockManager;
using lumatrek::Common;
using lumatrek::EffectManager;
using lumatrek::EffectPoolType;
using runtest::Event;

class BlockBaseTest : public runtest::RunFixture {};

TEST_F(BlockBaseTest, ABlockIsHitWithinTwoAheadAndOneSidewaysAndMissedOncePassed) {
    enum class Outcome { Hit, Miss, Waits };
    struct Case {
        float ahead;
        float aside;
        Outcome outcome;
    };
    // The values are how far the block lies ahead of the character, how far the character stands
    // aside, and the result. One unit ahead but 1.1 aside still waits, because the character may
    // yet move over; at -0.1 ahead the same distance is a miss.
    const Case cases[] = {
        {1.9f, 0.9f, Outcome::Hit},    {2.1f, 0.0f, Outcome::Waits},  {1.0f, 1.1f, Outcome::Waits},
        {-0.1f, 1.1f, Outcome::Miss},  {0.0f, 0.5f, Outcome::Hit},    {0.0f, -0.95f, Outcome::Hit},
        {-0.01f, 0.0f, Outcome::Miss}, {-0.01f, 3.0f, Outcome::Miss}, {9.0f, 0.0f, Outcome::Waits},
    };
    for (const Case& each : cases) {
        HeardCounts().clear();
        ReadyRun(runtest::SongAt14, {Event(0.5f, BlockKind::Plain, 0.6f)});
        const BlockBase& block = BlockManager::Instance().BlockList()[0];
        // Subtracting the distance from the block's z puts the character before the block, and a
        // negative distance puts it just behind.
        PlaceCharacter(0.6f + each.aside, block.ZValue() - each.ahead);
        StepLevel(0.5f);
        const std::vector<int32_t> expected = each.outcome == Outcome::Hit    ? std::vector<int32_t>{1}
                                              : each.outcome == Outcome::Miss ? std::vector<int32_t>{-1}
                                                                              : std::vector<int32_t>{};
        EXPECT_EQ(HeardCounts(), expected) << each.ahead << " ahead, " << each.aside << " aside";
        EXPECT_EQ(block.CheckState(),
                  each.outcome == Outcome::Waits ? BlockBase::InPlace : BlockBase::Resolved);
        if (each.outcome != Outcome::Waits) {
            EXPECT_EQ(block.BlockTrans()->WorldPosition(), Common::HidePos);
        }
    }
}

TEST_F(BlockBaseTest, AMissStartsTheHitCountOverButAnObstacleDoesNot) {
    // Hit, miss, hit, an obstacle touched beside an obstacle block, hit.
    ReadyRun(runtest::SongAt14, {Event(0.5f), Event(1.0f, BlockKind::Plain, 2.0f), Event(1.5f),
                                 Event(2.0f, BlockKind::Obstacle, 0.0f, 1), Event(2.5f)});
    const auto& blocks = BlockManager::Instance().BlockList();
    // Steps once a unit before the block and once just behind it. A block in line is hit on the
    // first step and is already resolved on the second; one too far aside is missed on the second.
    const auto passing = [&](size_t index, float x) {
        PlaceCharacter(x, blocks[index].ZValue() - 1.0f);
        StepLevel(0.5f);
        PlaceCharacter(x, blocks[index].ZValue() + 0.05f);
        StepLevel(0.5f);
    };
    passing(0, 0.0f);
    passing(1, 0.0f);
    passing(2, 0.0f);
    // The obstacle sits 1.44 aside of its block, so standing there touches the obstacle while the
    // block itself is out of its one-unit reach.
    PlaceCharacter(1.44f, blocks[3].ZValue());
    StepLevel(0.5f);
    passing(4, 0.0f);
    // After the real miss the streak starts again at 1, whereas after the obstacle's -1 it goes on
    // to 2.
    EXPECT_EQ(HeardCounts(), (std::vector<int32_t>{1, -1, 1, -1, 2}));
    EXPECT_EQ(blocks[3].CheckState(), BlockBase::Resolved) << "the obstacle's block leaves the track";
    EXPECT_EQ(lumatrek::GameCtrl::Instance().BloodValue(), 1);
}

TEST_F(BlockBaseTest, AColourStepRecoloursBeforeItsOwnBurstOnceWhetherHitOrMissed) {
    ReadyRun(runtest::SongAt14, {Event(0.5f, BlockKind::ColourStep), Event(1.0f),
                                 Event(1.5f, BlockKind::ColourStep, 2.0f), Event(2.0f), Event(2.5f)});
    const auto& blocks = BlockManager::Instance().BlockList();
    EffectManager& effects = EffectManager::Instance();
    // The character stays at x 0 for each block, so the third block, which lies at 2.0, is the one
    // that gets missed.
    const auto step = [&](size_t index) {
        PlaceCharacter(0.0f, blocks[index].ZValue() - 1.0f);
        StepLevel(0.5f);
        PlaceCharacter(0.0f, blocks[index].ZValue() + 0.05f);
        StepLevel(0.5f);
    };
    ASSERT_NE(BlockBase::shareMaterial(), nullptr);
    // The fallback of -1 would show if the material had no such value, so 0 here means that it was
    // really set.
    EXPECT_EQ(BlockBase::shareMaterial()->GetFloat("_Index", -1.0f), 0.0f);
    step(0);
    EXPECT_EQ(BlockBase::colorIndex(), 1);
    // The first block is itself a colour step: the index moves to 1 before its burst is chosen, so
    // the first set is left unused.
    EXPECT_EQ(effects.EffectCount(EffectPoolType::BlockBomb1), 0u) << "its own burst used the next set";
    EXPECT_EQ(effects.EffectCount(EffectPoolType::BlockBomb2), 1u);
    EXPECT_EQ(effects.EffectCount(EffectPoolType::BlockEffect1b), 1u);
    step(1);
    step(2);
    EXPECT_EQ(HeardCounts(), (std::vector<int32_t>{1, 2, -1}));
    EXPECT_EQ(BlockBase::colorIndex(), 2) << "a missed colour step counts too";
    step(3);
    step(4);
    // The last two blocks are plain, so hitting them leaves the index where the missed colour step
    // put it.
    EXPECT_EQ(BlockBase::colorIndex(), 2);
    EXPECT_GE(effects.EffectCount(EffectPoolType::BlockBomb3), 1u);
    EXPECT_GE(effects.EffectCount(EffectPoolType::BlockEffect1c), 1u);
    EXPECT_EQ(effects.EffectCount(EffectPoolType::BlockEffect1a), 0u);
    EXPECT_EQ(BlockBase::shareMaterial()->GetFloat("_Index", -1.0f), 2.0f) << "every block shares the colour";
}

TEST_F(BlockBaseTest, AMovingBlockStartsTheWayItsSpeedPointsAndTurnsAtTwo) {
    struct Case {
        int32_t speed;
        float firstStep;
    };
    for (const Case& each : {Case{-3, -0.3f}, Case{4, 0.4f}}) {
        BlockManager& blocks = LayOut(runtest::SongAt14, {Event(9.0f, BlockKind::Moving, 0.0f, each.speed)});
        const BlockBase& block = blocks.BlockList()[0];
        ASSERT_EQ(block.CheckState(), BlockBase::Parked) << "parked blocks slide too";
        float previous = block.Position().x;
        int turns = 0;
        int lastSign = block.MoveSign();
        // Forty frames of 0.1 s cover 12 units at speed 3. The first edge is 2 units away and the
        // opposite one about 4 further, which leaves room for at least two turns.
        for (int i = 0; i < 40; ++i) {
            StepLevel(0.0f, 0.1);
            const float x = block.Position().x;
            if (i == 0) {
                EXPECT_NEAR(x - previous, each.firstStep, 1e-5f) << each.speed;
            }
            if (block.MoveSign() != lastSign) {
                ++turns;
                EXPECT_GE(std::fabs(x), 2.0f) << "turns only at the edges";
                lastSign = block.MoveSign();
            }
            // A block turns after it has reached the edge, so it may overshoot by up to one
            // frame's step: 2.3 for speed 3, 2.4 for speed 4.
            EXPECT_LE(std::fabs(x), 2.0f + std::fabs(each.firstStep) + 1e-4f);
            previous = x;
        }
        EXPECT_GE(turns, 2) << each.speed;
        EXPECT_EQ(block.BlockTrans()->WorldPosition().x, block.Position().x);
    }
}

TEST_F(BlockBaseTest, ADropInBringsTheBlockToItsPlaceAndLeavesItsObstacleOnTheTrack) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(4.0f, BlockKind::Obstacle, 0.6f, 1)});
    const BlockBase& block = blocks.BlockList()[0];
    // Far behind the block, so that neither a hit nor a miss can resolve it while it drops.
    PlaceCharacter(0.0f, -100.0f);
    StepLevel(1.19f);
    EXPECT_EQ(block.CheckState(), BlockBase::Parked) << "3.01 s ahead";
    // The block is due at 4.0 + 0.2 = 4.2 s, so the three seconds are reached at 1.2 s. The state
    // changes at once, while the transform still has to travel.
    StepLevel(1.2f);
    EXPECT_EQ(block.CheckState(), BlockBase::InPlace);
    for (int i = 0; i < 3; ++i) StepLevel(1.2f, 0.05);
    EXPECT_FLOAT_EQ(block.BlockTrans()->WorldPosition().z, block.ZValue());
    engine::Transform* obstacle = blocks.ObstacleList()[0].ItemTrans();
    // After the drop the obstacle hangs on the shared track parent, so moving its block away no
    // longer moves it.
    EXPECT_EQ(obstacle->Parent(), Common::BlockTrans());
    const glm::vec3 at = obstacle->WorldPosition();
    EXPECT_NEAR(at.x, 0.6f + 1.44f, 1e-4f);
    EXPECT_NEAR(at.z, block.ZValue(), 1e-3f);
}

TEST_F(BlockBaseTest, ABlockResolvedDuringItsDropInStaysParkedWithItsObstacle) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(4.0f, BlockKind::Obstacle, 0.0f, -1)});
    const BlockBase& block = blocks.BlockList()[0];
    PlaceCharacter(0.0f, -100.0f);
    StepLevel(1.2f);
    StepLevel(1.2f, 0.05);
    // Guards the setup: the block must have left its waiting place, 2000 units further along,
    // before it is resolved in mid-drop.
    ASSERT_LT(block.BlockTrans()->WorldPosition().z, block.ZValue() + 2000.0f) << "on its way down";
    blocks.CheckBlock(0);
    // Enough frames for the drop to have ended; a drop still running would pull the hidden block
    // back to the track.
    for (int i = 0; i < 5; ++i) StepLevel(1.3f, 0.05);
    EXPECT_EQ(block.BlockTrans()->WorldPosition(), Common::HidePos);
    EXPECT_EQ(blocks.ObstacleList()[0].ItemTrans()->Parent(), block.BlockTrans());
}

TEST_F(BlockBaseTest, AnObstacleOfABlockInPlaceFromTheStartLeavesWithItsBlock) {
    // Due at 1.2 s, this block is laid out in place and never drops, so its obstacle stays a child
    // of the block.
    ReadyRun(runtest::SongAt14, {Event(1.0f, BlockKind::Obstacle, 0.0f, 1)});
    BlockManager& blocks = BlockManager::Instance();
    const BlockBase& block = blocks.BlockList()[0];
    PlaceCharacter(0.0f, block.ZValue() - 1.0f);
    StepLevel(1.0f);
    ASSERT_EQ(HeardCounts(), (std::vector<int32_t>{1}));
    engine::Transform* obstacle = blocks.ObstacleList()[0].ItemTrans();
    EXPECT_EQ(obstacle->Parent(), block.BlockTrans());
    // The obstacle went along to the hiding place with its parent, which the next step confirms
    // from the spot where it used to stand.
    EXPECT_GT(obstacle->WorldPosition().z, 4000.0f);
    PlaceCharacter(1.44f, block.ZValue());
    StepLevel(1.2f);
    EXPECT_EQ(HeardCounts(), (std::vector<int32_t>{1})) << "nothing left to touch";
}

}  // namespace
