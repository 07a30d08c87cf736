/*
 * Requests objects and effects from the pool manager and checks which pointer comes back, because
 * reuse shows only in the object's identity. A request hands out a pooled object that still sits
 * near Common::HidePos, and makes a new one when it finds none there. The tests therefore take an
 * object, move or destroy it, and ask again. The rest covers kinds without configuration, objects
 * destroyed from outside, and how differently object pools and effect pools are emptied.
 */
#include "src/gameplay/GamePoolManager.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"

namespace {

using lumatrek::Common;
using lumatrek::EffectPoolType;
using lumatrek::GamePoolManager;
using lumatrek::PoolType;

class GamePoolManagerTest : public gameplaytest::ServicesFixture {
protected:
    GamePoolManagerTest() {
        // Type 1 is listed twice so that a test can show which path wins. The kinds used for the
        // missing cases, Arrow and StarEffect, must stay out of this text, or those tests would
        // get an object instead of null.
        Resource("Configs/PoolConfig", R"({"configArr": [{"poolType": 1, "path": "Blocks/Cube"},
                                                          {"poolType": 4, "path": "Blocks/Marker"},
                                                          {"poolType": 1, "path": "Blocks/Other"}],
                                           "effectArr": [{"effectType": 21, "path": "Effects/Bomb"}]})");
        // A scale of 3 and a turn of 45 degrees differ from the defaults, so a test can tell that
        // the pool resets the scale but keeps the rotation.
        Resource("Blocks/Cube", R"({"name": "Cube", "scale": 3, "rotation": [0, 45, 0]})");
        Resource("Blocks/Marker", R"({"name": "Marker"})");
        Resource("Effects/Bomb", R"({"name": "Bomb"})");
    }

    // The path must name an existing object, because the result of Find is dereferenced unchecked.
    [[nodiscard]] size_t ChildrenOf(const char* path) { return Find(path)->GetTransform().ChildCount(); }

    // Made on first use, after the constructor wrote the configuration it reads.
    [[nodiscard]] static GamePoolManager& Pools() { return GamePoolManager::Instance(); }
};

TEST_F(GamePoolManagerTest, AnUnmovedObjectIsHandedOutAgainParkedUnderItsContainer) {
    engine::SceneObject* first = Pools().GetObjByPoolType(PoolType::Block);
    ASSERT_NE(first, nullptr);
    // Nothing moved the object after the first request, so it still counts as parked. The same
    // pointer comes back and the pool does not grow.
    EXPECT_EQ(Pools().GetObjByPoolType(PoolType::Block), first);
    EXPECT_EQ(Pools().PoolCount(PoolType::Block), 1u);
    // The first entry of a kind counts, and the template's own scale gives way to 1.
    EXPECT_EQ(first->Name(), "Cube(Clone)");
    const engine::Transform& placed = first->GetTransform();
    EXPECT_EQ(placed.Parent(), Common::BlockTrans());
    EXPECT_EQ(placed.LocalPosition(), Common::HidePos);
    EXPECT_EQ(placed.LocalScale(), glm::vec3(1.0f));
    const glm::quat turned(glm::radians(glm::vec3(0.0f, 45.0f, 0.0f)));
    // The dot product of two unit quaternions is 1 when they are the same rotation with the same
    // sign, so one number compares all four components within a tolerance.
    EXPECT_NEAR(glm::dot(placed.LocalRotation(), turned), 1.0f, 1e-5f);

    engine::SceneObject* effect = Pools().GetEffectObjByType(EffectPoolType::BlockBomb1);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Parent(), Common::EffectTrans());
    EXPECT_EQ(Pools().GetEffectObjByType(EffectPoolType::BlockBomb1), effect);
}

struct ParkCase {
    const char* name;
    bool effectPool;
    // Added to Common::HidePos to give the local position. Its length is what counts against the
    // limit of two units: (1.2, -1.0, 1.0) is about 1.85 long and still inside, although its
    // components add up to more than 2. Minus HidePos puts the object at the local origin.
    glm::vec3 offset;
    bool handedOutAgain;
};

class ParkedTest : public GamePoolManagerTest, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(ParkedTest, AnObjectWithinTwoUnitsOfTheParkingPlaceIsFree) {
    const ParkCase& park = GetParam();
    const auto take = [&] {
        return park.effectPool ? Pools().GetEffectObjByType(EffectPoolType::BlockBomb1)
                               : Pools().GetObjByPoolType(PoolType::Block);
    };
    engine::SceneObject* first = take();
    ASSERT_NE(first, nullptr);
    // Setting the local position serves for effects too while their container sits at the world
    // origin, since local and world positions then agree.
    first->GetTransform().SetLocalPosition(Common::HidePos + park.offset);
    // One comparison covers both outcomes: a pointer other than the first means that the pool
    // passed the moved object over.
    EXPECT_EQ(take() == first, park.handedOutAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ParkedTest,
    ::testing::Values(ParkCase{"BlockAtTheSpot", false, glm::vec3(0.0f), true},
                      ParkCase{"BlockJustInside", false, glm::vec3(1.2f, -1.0f, 1.0f), true},
                      ParkCase{"BlockJustOutside", false, glm::vec3(0.0f, 2.01f, 0.0f), false},
                      ParkCase{"BlockInPlay", false, -Common::HidePos, false},
                      ParkCase{"EffectJustInside", true, glm::vec3(0.0f, 0.0f, -1.9f), true},
                      ParkCase{"EffectJustOutside", true, glm::vec3(2.1f, 0.0f, 0.0f), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePoolManagerTest, ObjectPoolsJudgeTheLocalPositionAndEffectPoolsTheWorldPosition) {
    engine::SceneObject* block = Pools().GetObjByPoolType(PoolType::Block);
    engine::SceneObject* effect = Pools().GetEffectObjByType(EffectPoolType::BlockBomb1);
    // Both containers move 10 units while their children keep their local positions. The block
    // still reads as parked, but the effect is now 10 units from the parking place in world space,
    // beyond the limit of two, so another effect is handed out.
    Common::BlockTrans()->SetLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    Common::EffectTrans()->SetLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(Pools().GetObjByPoolType(PoolType::Block), block);
    EXPECT_NE(Pools().GetEffectObjByType(EffectPoolType::BlockBomb1), effect);
}

TEST_F(GamePoolManagerTest, AKindMissingFromTheConfigurationGivesNothingAndTheErrorLine) {
    EXPECT_EQ(Pools().GetObjByPoolType(PoolType::Arrow), nullptr);
    EXPECT_EQ(Pools().GetEffectObjByType(EffectPoolType::StarEffect), nullptr);
    // The whole list is compared, so each failed request must log exactly one line, in the order
    // of the calls.
    EXPECT_EQ(capture.errors, (std::vector<std::string>{"the poolClassConfig is null==========Arrow",
                                                        "the poolClassConfig is null==========StarEffect"}));
    EXPECT_EQ(ChildrenOf("Game/Blocks"), 0u);
    EXPECT_EQ(ChildrenOf("Game/Effects"), 0u);
    EXPECT_EQ(Pools().PoolCount(PoolType::Arrow), 0u);
}

TEST_F(GamePoolManagerTest, AnObjectDestroyedWithItsParentElsewhereIsNeverHandedOutAgain) {
    engine::SceneObject& dialog = engine.GetScene().Create("Dialog");
    engine::SceneObject* marker = Pools().GetObjByPoolType(PoolType::UIDiamond);
    engine::SceneObject* kept = Pools().GetObjByPoolType(PoolType::Block);
    ASSERT_NE(marker, nullptr);
    // Parked again, but under the dialog, which then goes away with everything below it.
    marker->GetTransform().AttachTo(&dialog.GetTransform(), false);
    engine.GetScene().DestroyAtFrameEnd(dialog);
    // Destruction was only queued for the end of the frame, so a step has to pass before the
    // marker is really gone.
    Step(1);
    engine::SceneObject* fresh = Pools().GetObjByPoolType(PoolType::UIDiamond);
    ASSERT_NE(fresh, nullptr);
    // A comparison with the old pointer would prove little, since a new object may get the address
    // of a freed one. The destroyed flag and the parent are checked instead.
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(fresh->GetTransform().Parent(), Common::BlockTrans());
    // A count of 1 shows that the dead entry left the pool and was not merely skipped.
    EXPECT_EQ(Pools().PoolCount(PoolType::UIDiamond), 1u);
    EXPECT_EQ(Pools().GetObjByPoolType(PoolType::Block), kept);
}

TEST_F(GamePoolManagerTest, DestroyingAPoolDestroysItsObjectsAndAMissingPoolIsLeftAlone) {
    // None of these pools has been used yet in this test, so the calls must pass quietly without
    // an error line.
    Pools().DestroyPool(PoolType::Obstacle);
    Pools().DestroyPool(EffectPoolType::ObstacleBomb);
    Pools().ClearDestroyObj(EffectPoolType::ObstacleBomb);
    EXPECT_TRUE(capture.errors.empty());

    engine::SceneObject* block = Pools().GetObjByPoolType(PoolType::Block);
    // Moving the first block out of the parking place makes the next request add a second one, so
    // the pool holds two objects when it is destroyed.
    block->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    Pools().GetObjByPoolType(PoolType::Block);
    // The handle can be asked whether its object lives after the destruction, which the raw
    // pointer cannot.
    const engine::Handle<engine::SceneObject> taken(block);
    Pools().DestroyPool(PoolType::Block);
    EXPECT_FALSE(taken.IsAlive());
    EXPECT_EQ(ChildrenOf("Game/Blocks"), 0u);
    EXPECT_EQ(Pools().PoolCount(PoolType::Block), 0u);
    EXPECT_NE(Pools().GetObjByPoolType(PoolType::Block), nullptr);
}

TEST_F(GamePoolManagerTest, ClearingAnEffectPoolDropsOnlyItsDestroyedEntries) {
    engine::SceneObject* first = Pools().GetEffectObjByType(EffectPoolType::BlockBomb1);
    // Takes the first effect out of the parking place, so that the next request must make a
    // second.
    first->GetTransform().SetWorldPosition(glm::vec3(0.0f));
    engine::SceneObject* second = Pools().GetEffectObjByType(EffectPoolType::BlockBomb1);
    ASSERT_NE(first, second);
    // The pool now holds one dead and one live entry. Clearing has to remove the first and leave
    // the second, which is still parked and so is handed out next.
    engine.GetScene().DestroyNow(*first);
    Pools().ClearDestroyObj(EffectPoolType::BlockBomb1);
    EXPECT_EQ(Pools().PoolCount(EffectPoolType::BlockBomb1), 1u);
    EXPECT_EQ(Pools().GetEffectObjByType(EffectPoolType::BlockBomb1), second);
}

TEST_F(GamePoolManagerTest, DisposeDestroysTheObjectPoolsButKeepsTheEffectPools) {
    const engine::Handle<engine::SceneObject> block(Pools().GetObjByPoolType(PoolType::Block));
    engine::SceneObject* effect = Pools().GetEffectObjByType(EffectPoolType::BlockBomb1);
    Pools().Dispose();
    EXPECT_FALSE(block.IsAlive());
    EXPECT_EQ(Pools().PoolCount(PoolType::Block), 0u);
    // The same effect comes back after Dispose, so whoever needs the effects gone must destroy
    // their pools separately.
    EXPECT_EQ(Pools().GetEffectObjByType(EffectPoolType::BlockBomb1), effect);
}

}  // namespace
