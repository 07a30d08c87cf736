/*
 * Checks how the block manager turns a song's events into blocks, obstacles and the closing
 * diamonds, and how it clears them again. Layout is compared with positions worked out from the
 * event time, the song's speed and fixed offsets. Further tests step the song clock to see when
 * diamonds and waiting blocks appear, and call the revive and contact functions directly with
 * indices inside and outside the list. Block references are taken after a layout and are used with
 * that layout.
 */
#include "src/gameplay/BlockManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RunFixture.h"
#include "src/core/Common.h"

namespace {

using lumatrek::BlockBase;
using lumatrek::BlockKind;
using lumatrek::BlockManager;
using runtest::Event;

class BlockManagerTest : public runtest::RunFixture {};

TEST_F(BlockManagerTest, BlocksDueBeforeThreeSecondsStandInPlaceAndLaterOnesWaitFarBeyond) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(2.7f, BlockKind::Plain, -0.6f), Event(2.8f)});
    EXPECT_EQ(blocks.Speed(), 14.0f);
    ASSERT_EQ(blocks.BlockTotal(), 2);
    const BlockBase& early = blocks.BlockList()[0];
    // The event time plus 0.2 s: 2.7 becomes 2.9, still under the three-second limit.
    EXPECT_FLOAT_EQ(early.BlockTime(), 2.9f);
    EXPECT_EQ(early.CheckState(), BlockBase::InPlace);
    EXPECT_EQ(early.BlockTrans()->WorldPosition(), glm::vec3(-0.6f, 0.75f, early.ZValue()));
    EXPECT_EQ(early.BlockTrans()->LocalScale(), glm::vec3(1.2f));
    EXPECT_EQ(early.BlockTrans()->Owner().Layer(), "Block");
    // The name carries an id counted from 1, the event's own time without the 0.2 s, and the
    // number of its kind.
    EXPECT_EQ(early.BlockTrans()->Owner().Name(), "id:1, time: 2.7, blockType: 11");
    // 2.8 + 0.2 is exactly 3 in single precision: not before the three seconds any more.
    const BlockBase& late = blocks.BlockList()[1];
    EXPECT_EQ(late.BlockTime(), 3.0f);
    EXPECT_EQ(late.CheckState(), BlockBase::Parked);
    EXPECT_EQ(late.BlockTrans()->WorldPosition().z, late.ZValue() + 2000.0f);
}

TEST_F(BlockManagerTest, TheSongSpeedPlacesABlockAlongTheTrack) {
    BlockManager& blocks = LayOut(runtest::SongAt20, {Event(5.0f)});
    const BlockBase& block = blocks.BlockList()[0];
    // Block time times speed: (5.0 + 0.2) * 20 = 104. A waiting block stands 2000 further on,
    // hence 2104.
    EXPECT_FLOAT_EQ(block.ZValue(), 104.0f);
    EXPECT_FLOAT_EQ(block.BlockTrans()->WorldPosition().z, 2104.0f);
    // The total is the last event's time; the 0.2 s added to the block is not part of it.
    EXPECT_FLOAT_EQ(blocks.TotalTime(), 5.0f);
}

TEST_F(BlockManagerTest, TheDiamondsAppearOneSecondBeforeTheLastBlockAndWeaveInSinglePrecision) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(1.0f), Event(60.0f)});
    EXPECT_EQ(blocks.TotalTime(), 60.0f);
    StepLevel(58.99f);
    EXPECT_TRUE(blocks.DiamondList().empty());
    StepLevel(59.0f);
    // A second step after the diamonds have appeared would double the list if they were laid out
    // again.
    StepLevel(59.5f);
    ASSERT_EQ(blocks.DiamondList().size(), 20u) << "laid out once";

    // The row starts 10 units behind the last block with 2.5 between diamonds, so the twentieth is
    // 57.5 units past that block.
    const float z0 = blocks.BlockList().back().ZValue() + 10.0f;
    float nearZero[4] = {};
    int zeros = 0;
    for (size_t i = 0; i < 20; ++i) {
        const glm::vec3 at = *blocks.DiamondList()[i].WorldPosition();
        EXPECT_FLOAT_EQ(at.z, z0 + static_cast<float>(i) * 2.5f) << i;
        EXPECT_FLOAT_EQ(at.y, 0.5f);
        if (std::fabs(at.x) < 1e-3f) nearZero[zeros++] = at.x;
    }
    // The weave moves 0.4 at a time between -1.2 and 0.4 and repeats after eight diamonds, which
    // puts the four crossings at places 5, 7, 13 and 15.
    const float expected[] = {-0.4f, -0.8f, -1.2f, -0.8f, -0.4f, 0.0f, 0.4f,  0.0f,  -0.4f, -0.8f,
                              -1.2f, -0.8f, -0.4f, 0.0f,  0.4f,  0.0f, -0.4f, -0.8f, -1.2f, -0.8f};
    for (size_t i = 0; i < 20; ++i)
        EXPECT_NEAR(blocks.DiamondList()[i].WorldPosition()->x, expected[i], 1e-5f) << i;
    // The crossings land a hair left of the middle, so the weave turns at +0.4, never at 0.
    ASSERT_EQ(zeros, 4);
    for (const float x : nearZero) EXPECT_LT(x, 0.0f);
}

TEST_F(BlockManagerTest, ReviveRecentresAtMostFiveOfTheNextBlocksAndNeverTheLast) {
    struct Case {
        int32_t index;
        int recentred;
    };
    // With ten blocks the number is the smaller of 5 and 9 - index: index 5 gives 4, index 8 gives
    // 1, index 9 none. Indices outside the list change nothing.
    const Case cases[] = {{0, 5}, {4, 5}, {5, 4}, {8, 1}, {9, 0}, {10, 0}, {-1, 0}};
    for (const Case& each : cases) {
        std::vector<lumatrek::SongConfig> events;
        // All blocks start at x 1.2, so an x of exactly 0 can come only from the recentring.
        for (int i = 0; i < 10; ++i)
            events.push_back(Event(0.1f * static_cast<float>(i + 1), BlockKind::Plain, 1.2f));
        BlockManager& blocks = LayOut(runtest::SongAt14, events);
        blocks.ResetBlockPos(each.index);
        int centred = 0;
        for (const BlockBase& block : blocks.BlockList()) {
            if (block.BlockTrans()->WorldPosition().x == 0.0f) ++centred;
            // The stored position must follow the transform for moved and unmoved blocks alike.
            EXPECT_EQ(block.Position(), block.BlockTrans()->WorldPosition());
        }
        EXPECT_EQ(centred, each.recentred) << "from block " << each.index;
    }
}

TEST_F(BlockManagerTest, KindsAreReadByIndexAndOnlyObstacleBlocksAreHiddenOnAContact) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(0.5f), Event(1.0f, BlockKind::Obstacle, 0.0f, 1),
                                                      Event(1.5f, BlockKind::ColourStep)});
    EXPECT_EQ(blocks.GetBlockType(0), 11);
    EXPECT_EQ(blocks.GetBlockType(1), 21);
    EXPECT_EQ(blocks.GetBlockType(3), -1) << "one past the last block";
    EXPECT_EQ(blocks.GetBlockType(4), -1);
    EXPECT_EQ(blocks.GetBlockType(-1), -1);
    // A plain block, a colour step and the index one past the end are all left alone; the obstacle
    // block checked below is the one that gets hidden.
    blocks.CheckBlock(0);
    blocks.CheckBlock(2);
    blocks.CheckBlock(3);
    EXPECT_EQ(blocks.BlockList()[0].CheckState(), BlockBase::InPlace);
    EXPECT_EQ(blocks.BlockList()[2].CheckState(), BlockBase::InPlace);
    blocks.CheckBlock(1);
    EXPECT_EQ(blocks.BlockList()[1].CheckState(), BlockBase::Resolved);
    EXPECT_EQ(blocks.BlockList()[1].BlockTrans()->WorldPosition(), lumatrek::Common::HidePos);
}

TEST_F(BlockManagerTest, EveryObstacleBlockGetsOneObstacleInLevelOrder) {
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(0.5f, BlockKind::Obstacle, 0.6f, -1), Event(1.0f),
                                                      Event(4.0f, BlockKind::Obstacle, -1.2f, 1)});
    ASSERT_EQ(blocks.ObstacleList().size(), 2u);
    // Pairs an obstacle's place in its own list with its block's index: the plain block between
    // them shifts the second obstacle to block 2.
    for (const auto& [obstacle, block] : {std::pair{0, 0}, std::pair{1, 2}}) {
        engine::Transform* item = blocks.ObstacleList()[obstacle].ItemTrans();
        engine::Transform* owner = blocks.BlockList()[block].BlockTrans();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Parent(), owner);
        EXPECT_EQ(item->SiblingIndex(), 0u) << "the first child of its block";
    }
    // The offset is taken in the block's own (1.2-scaled) space, so one step lands 1.44 units aside.
    const glm::vec3 left = *blocks.ObstacleList()[0].WorldPosition();
    // The side comes from the event's last value: -1 gives 0.6 - 1.44 = -0.84, and 1 on the other
    // block adds the same distance.
    EXPECT_NEAR(left.x, 0.6f - 1.44f, 1e-5f);
    EXPECT_NEAR(left.z, blocks.BlockList()[0].ZValue(), 1e-4f);
    EXPECT_NEAR(blocks.ObstacleList()[1].WorldPosition()->x, -1.2f + 1.44f, 1e-5f);
}

TEST_F(BlockManagerTest, ASongWithoutEventsLaysNothingOut) {
    // This song has a level without events, while the other has no level at all; both loads return
    // false, each with its own message.
    WriteLevels({{runtest::SongAt14, {}}});
    BlockManager& blocks = BlockManager::Instance();
    EXPECT_FALSE(blocks.LoadConfigBySongID(runtest::SongAt14));
    EXPECT_FALSE(blocks.LoadConfigBySongID(runtest::SongWithoutLevel));
    EXPECT_EQ(blocks.BlockTotal(), 0);
    EXPECT_TRUE(blocks.BlockList().empty());
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{"the song level is empty1081", "the songid is not in dic1090"}));
}

TEST_F(BlockManagerTest, TheEndOfTheRunRemovesEverything) {
    BlockManager& blocks =
        LayOut(runtest::SongAt14, {Event(0.5f, BlockKind::Obstacle, 0.0f, 1), Event(1.0f)});
    // The last event is at 1.0 s, so the diamonds are already due at 0 s and this step lays them
    // out.
    StepLevel(0.5f);
    ASSERT_EQ(blocks.DiamondList().size(), 20u);
    // Handles are taken while the lists are still filled; they can be asked afterwards whether an
    // object lives, which a plain pointer could not tell.
    engine::Handle<engine::SceneObject> block = &blocks.BlockList()[0].BlockTrans()->Owner();
    engine::Handle<engine::SceneObject> obstacle = &blocks.ObstacleList()[0].ItemTrans()->Owner();
    engine::Handle<engine::SceneObject> diamond = &blocks.DiamondList()[0].ItemTrans()->Owner();
    blocks.GameEnd();
    EXPECT_TRUE(blocks.BlockList().empty());
    EXPECT_TRUE(blocks.ObstacleList().empty());
    EXPECT_TRUE(blocks.DiamondList().empty());
    EXPECT_FALSE(obstacle.IsAlive());
    EXPECT_FALSE(diamond.IsAlive());
    EXPECT_FALSE(block.IsAlive()) << "the block pool is destroyed";
}

TEST_F(BlockManagerTest, BlocksFarAheadWaitUntilTheClockOrTheCharacterComesNearWhileMovingOnesSlide) {
    // With the 0.2 s added the blocks are due at 1.2, 5.2, 8.2 and 20.2 s, so the last two drop in
    // from 5.2 and 17.2 s.
    BlockManager& blocks = LayOut(runtest::SongAt14, {Event(1.0f), Event(5.0f, BlockKind::Moving, 0.0f, 3),
                                                      Event(8.0f, BlockKind::Plain, 1.2f), Event(20.0f)});
    const BlockBase& moving = blocks.BlockList()[1];
    const BlockBase& middle = blocks.BlockList()[2];
    const BlockBase& late = blocks.BlockList()[3];
    // Forty units aside is beyond the reach of any block, which leaves the clock as the sole
    // reason for a block to drop.
    PlaceCharacter(-40.0f, 0.0f);
    float x = moving.Position().x;
    for (const float time : {0.0f, 2.0f, 5.1f, 5.3f, 17.1f}) {
        StepLevel(time);
        EXPECT_NE(moving.Position().x, x) << "a moving block slides at " << time;
        x = moving.Position().x;
    }
    EXPECT_EQ(middle.CheckState(), BlockBase::InPlace) << "dropped in three seconds before it is due";
    EXPECT_EQ(late.CheckState(), BlockBase::Parked);
    // Just past 17.2 s; the step at 17.1 s in the loop was still too early.
    StepLevel(17.3f);
    EXPECT_EQ(late.CheckState(), BlockBase::InPlace);

    // A character that reaches a block's waiting place meets it there.
    LayOut(runtest::SongAt14, {Event(1.0f), Event(30.0f, BlockKind::Plain, 0.0f)});
    const glm::vec3 waiting = blocks.BlockList()[1].Position();
    // One unit before the waiting place lies within hitting distance. The clock at 1.0 s is far
    // from the 27.2 s at which the block would drop, so the character's position alone resolves
    // it.
    PlaceCharacter(waiting.x, waiting.z - 1.0f);
    StepLevel(1.0f);
    EXPECT_EQ(blocks.BlockList()[1].CheckState(), BlockBase::Resolved);
}

}  // namespace
