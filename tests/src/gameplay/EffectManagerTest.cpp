/*
 * Plays pooled effects and reward markers in a small scene and checks where their objects are, how
 * many exist and when they end. The base fixture registers a pool config with one marker and one
 * effect; a test then plays something, steps frames and looks at the children of the effect
 * container or of the start object. An object that has finished is not destroyed but moved to a
 * hiding place and used again, so the counts of objects show whether the pool reuses them. Step
 * counts stand for time at 90 frames a second.
 */
#include "src/gameplay/EffectManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ServicesFixture.h"
#include "engine/render/ParticleSystem.h"

namespace {

using lumatrek::Common;
using lumatrek::EffectManager;
using lumatrek::EffectPoolType;
using lumatrek::PoolType;

constexpr EffectPoolType burst = EffectPoolType::BlockEffect1a;

class EffectManagerTest : public gameplaytest::ServicesFixture {
protected:
    // The burst has one particle system on its root and one on its child, so that a test can tell
    // whether a call reaches the whole tree or just the top object.
    EffectManagerTest() {
        Resource("Configs/PoolConfig", R"({"configArr": [{"poolType": 4, "path": "Blocks/Marker"}],
                                           "effectArr": [{"effectType": 1, "path": "Effects/Burst"}]})");
        Resource("Blocks/Marker", R"({"name": "Marker"})");
        Resource("Effects/Burst", R"({"name": "Burst",
            "components": [{"type": "ParticleSystem", "burst": 4, "duration": 0.5, "lifetime": [0.3, 0.3]}],
            "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "burst": 2,
                                                            "lifetime": [0.3, 0.3]}]}]})");
    }

    // Lists parked objects as well as playing ones, so its size is the number of instances made
    // and still alive. The pointers are raw and hold only until an object is destroyed.
    [[nodiscard]] std::vector<engine::SceneObject*> EffectObjects() {
        std::vector<engine::SceneObject*> objects;
        const engine::Transform* container = Common::EffectTrans();
        for (size_t i = 0; i < container->ChildCount(); ++i)
            objects.push_back(&container->ChildAt(i).Owner());
        return objects;
    }
    // A finished effect stays under the container, so its place is what tells it from a playing
    // one. Effects in these tests must play more than two units from the hiding place.
    [[nodiscard]] static bool Parked(const engine::SceneObject& object) {
        return glm::distance(object.GetTransform().WorldPosition(), Common::HidePos) < 2.0f;
    }
    [[nodiscard]] size_t PlayingNow() {
        const std::vector<engine::SceneObject*> objects = EffectObjects();
        return static_cast<size_t>(
            std::ranges::count_if(objects, [](auto* object) { return !Parked(*object); }));
    }
    // The size check matters because all_of is true for an empty list: an object without systems
    // would otherwise pass for both playing and stopped.
    [[nodiscard]] static bool AllSystems(const engine::SceneObject& object, bool playing) {
        const std::vector<engine::ParticleSystem*> systems = object.GetAllInTree<engine::ParticleSystem>();
        return systems.size() == 2 &&
               std::ranges::all_of(systems, [&](auto* system) { return system->IsPlaying() == playing; });
    }

    EffectManager& effects = EffectManager::Instance();
};

class QuickHitsTest : public EffectManagerTest, public ::testing::WithParamInterface<float> {};

// Hits come two frames apart, so the first and the tenth are 18 frames, or 0.2 s, apart. At 0.5 s
// all ten overlap; at 0.1 s, nine frames, only about five do, and later hits have to reuse parked
// instances.
TEST_P(QuickHitsTest, TenHitsInAFifthOfASecondMakeOnlyAsManyInstancesAsPlayAtOnce) {
    const float duration = GetParam();
    // Kept over both rounds, so the second round fails if it makes even one instance more than the
    // first needed.
    size_t mostAtOnce = 0;
    for (int round = 0; round < 2; ++round) {
        for (int hit = 0; hit < 10; ++hit) {
            effects.PlayEffect(burst, glm::vec3(static_cast<float>(hit), 0.0f, 0.0f), duration);
            mostAtOnce = std::max(mostAtOnce, PlayingNow());
            Step(2);
        }
        EXPECT_EQ(effects.EffectCount(burst), mostAtOnce) << "round " << round;
        // Sixty frames are 0.67 s, longer than the longest duration, so every hit has ended before
        // the next round starts.
        Step(60);
        EXPECT_EQ(PlayingNow(), 0u);
    }
    EXPECT_EQ(EffectObjects().size(), mostAtOnce);
    // Longer than the whole burst of hits: all ten play at once; shorter: some end before the last hit.
    if (duration >= 0.2f) {
        EXPECT_EQ(mostAtOnce, 10u);
    } else {
        EXPECT_LT(mostAtOnce, 10u);
    }
}

INSTANTIATE_TEST_SUITE_P(Durations, QuickHitsTest, ::testing::Values(0.5f, 0.1f));

TEST_F(EffectManagerTest, AnEffectPlaysAtItsPlaceUntilItsTimeThenParksAndIsFreeInThePool) {
    effects.PlayEffect(burst, glm::vec3(1.0f, 2.0f, 3.0f), 0.3f);
    ASSERT_EQ(EffectObjects().size(), 1u);
    engine::SceneObject& object = *EffectObjects()[0];
    Step(1);
    EXPECT_EQ(object.GetTransform().WorldPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(AllSystems(object, true));
    // With the step before, 28 frames or 0.31 s have passed, just over the 0.3 s asked for.
    Step(27);
    EXPECT_TRUE(Parked(object));
    EXPECT_TRUE(AllSystems(object, false));
    // The pool hands out a free object, so getting the same one back shows that the effect
    // released it.
    EXPECT_EQ(lumatrek::GamePoolManager::Instance().GetEffectObjByType(burst), &object);
}

// Both effects get a duration of zero. The one with a colour still has a timer and is parked
// within three frames; the one without is left in place.
TEST_F(EffectManagerTest, AColouredEffectRecoloursEverySystemAndAlwaysEndsByItsTimer) {
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    effects.PlayEffect(burst, glm::vec3(0.0f), 0.0f, red);
    effects.PlayEffect(burst, glm::vec3(5.0f), 0.0f);
    ASSERT_EQ(EffectObjects().size(), 2u);
    for (engine::ParticleSystem* system : EffectObjects()[0]->GetAllInTree<engine::ParticleSystem>())
        EXPECT_EQ(system->StartColor(), red);
    Step(3);
    EXPECT_TRUE(Parked(*EffectObjects()[0]));
    EXPECT_FALSE(Parked(*EffectObjects()[1]));
}

TEST_F(EffectManagerTest, ADelayedEffectWaitsInRealTime) {
    // Stops game time, so a delay counted in scaled time would never end. After 40 frames, 0.44 s,
    // there is no instance yet; after 50, 0.56 s, the 0.5 s delay is over.
    engine.GetClock().SetTimeScale(0.0f);
    effects.PlayEffect(burst, glm::vec3(1.0f), 0.3f, 0.5f);
    Step(40);
    EXPECT_EQ(effects.EffectCount(burst), 0u);
    Step(10);
    EXPECT_EQ(effects.EffectCount(burst), 1u);
    EXPECT_EQ(PlayingNow(), 1u);
}

TEST_F(EffectManagerTest, AStoppedEffectPlayedAgainKeepsItsNewTime) {
    effects.PlayEffect(burst, glm::vec3(1.0f), 0.3f);
    // Stops the first play at 0.1 s, with 0.2 s of its timer left. The 30 frames after the second
    // play cover 0.33 s, so a timer left over would have fired, while the new 1 s has not run out.
    Step(9);
    effects.StopEffect(burst);
    EXPECT_EQ(PlayingNow(), 0u);
    effects.PlayEffect(burst, glm::vec3(2.0f), 1.0f);
    EXPECT_EQ(effects.EffectCount(burst), 1u);
    // Past the end of the first play: its timer must not cut the second short.
    Step(30);
    EXPECT_EQ(EffectObjects()[0]->GetTransform().WorldPosition(), glm::vec3(2.0f));
    EXPECT_TRUE(AllSystems(*EffectObjects()[0], true));
}

TEST_F(EffectManagerTest, AnInstanceWhoseObjectWasDestroyedTakesANewOne) {
    effects.PlayEffect(burst, glm::vec3(1.0f), 0.1f);
    Step(12);
    // Destroys the parked object behind the manager's back. The count staying at one shows that
    // the old instance is kept and given a new object, not joined by a second instance.
    engine.GetScene().DestroyNow(*EffectObjects()[0]);
    effects.PlayEffect(burst, glm::vec3(3.0f), 0.1f);
    EXPECT_EQ(effects.EffectCount(burst), 1u);
    ASSERT_EQ(EffectObjects().size(), 1u);
    EXPECT_EQ(EffectObjects()[0]->GetTransform().WorldPosition(), glm::vec3(3.0f));
    EXPECT_TRUE(AllSystems(*EffectObjects()[0], true));
}

TEST_F(EffectManagerTest, DisposeDestroysTheEffectObjectsAndTheNextEffectStartsAfresh) {
    effects.PlayEffect(burst, glm::vec3(1.0f), 0.5f);
    // A handle can be asked whether its object is alive after the destruction, which a raw pointer
    // cannot.
    const engine::Handle<engine::SceneObject> first(EffectObjects()[0]);
    effects.Dispose();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(effects.EffectCount(burst), 0u);
    // Runs 0.67 s, past the 0.5 s of the disposed effect, so that a timer which outlived Dispose
    // would show itself before the next play.
    Step(60);
    effects.PlayEffect(burst, glm::vec3(1.0f), 0.5f);
    EXPECT_EQ(effects.EffectCount(burst), 1u);
    EXPECT_EQ(lumatrek::GamePoolManager::Instance().PoolCount(burst), 1u);
}

class RewardFlightTest : public EffectManagerTest {
protected:
    RewardFlightTest() {
        // The start object is a child of the dialog, so its world position is (10, 20, 0) + (1, 0,
        // 0) = (11, 20, 0), the point the scatter is measured from.
        dialog.GetTransform().SetLocalPosition(glm::vec3(10.0f, 20.0f, 0.0f));
        start.GetTransform().SetLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    }

    [[nodiscard]] std::vector<engine::SceneObject*> Markers(const engine::SceneObject& under) const {
        std::vector<engine::SceneObject*> markers;
        for (size_t i = 0; i < under.GetTransform().ChildCount(); ++i)
            markers.push_back(&under.GetTransform().ChildAt(i).Owner());
        return markers;
    }

    engine::SceneObject& dialog = engine.GetScene().Create("Dialog");
    engine::SceneObject& start = engine.GetScene().Create("Start", &dialog.GetTransform());
    const glm::vec3 target{0.0f, -50.0f, 0.0f};
    int done = 0;
    lumatrek::CallBack doneCallBack{[this] { ++done; }};
};

TEST_F(RewardFlightTest, MarkersScatterFlyToTheTargetParkAndThenTheCallbackRuns) {
    effects.PlayDiamondEffect(&start.GetTransform(), target, 3, doneCallBack, PoolType::UIDiamond);
    EXPECT_TRUE(Find("Game/Audio/ClipAudio")->Get<engine::AudioSource>()->IsPlaying());
    // Taken straight after the call: all the markers are children of the start object at once,
    // although they leave one after another.
    const std::vector<engine::SceneObject*> markers = Markers(start);
    ASSERT_EQ(markers.size(), 3u);
    for (const engine::SceneObject* marker : markers) {
        EXPECT_TRUE(marker->ActiveFlag());
        EXPECT_EQ(marker->GetTransform().LocalPosition(), glm::vec3(1.0f));
    }
    // A quarter second in, the first marker rests at its scatter point near the start.
    Step(23);
    const glm::vec3 scattered = markers[0]->GetTransform().WorldPosition() - glm::vec3(11.0f, 20.0f, 0.0f);
    EXPECT_LE(std::abs(scattered.x), 0.5f);
    EXPECT_LE(std::abs(scattered.y), 1.0f);
    EXPECT_FLOAT_EQ(scattered.z, 0.0f);
    // The last marker lands after 0.2 + 0.2 + 0.1 + 0.5 s; the callback follows at 0.6 + 0.5 s.
    Step(65);
    // At 23 + 65 = 88 frames, 0.98 s, the callback has yet to run; 18 more make 106 frames, 1.18
    // s, past its 1.1 s.
    EXPECT_EQ(done, 0);
    Step(18);
    EXPECT_EQ(done, 1);
    for (const engine::SceneObject* marker : markers) {
        EXPECT_FALSE(marker->ActiveFlag());
        EXPECT_EQ(marker->GetTransform().LocalPosition(), Common::HidePos);
    }

    effects.PlayDiamondEffect(&start.GetTransform(), target, 3, {}, PoolType::UIDiamond);
    // The same pointers in the same order mean that the second flight took the parked markers and
    // made none.
    EXPECT_EQ(Markers(start), markers);
    for (const engine::SceneObject* marker : markers) EXPECT_TRUE(marker->ActiveFlag());
    EXPECT_EQ(lumatrek::GamePoolManager::Instance().PoolCount(PoolType::UIDiamond), 3u);
}

TEST_F(RewardFlightTest, MarkersDestroyedWithTheirDialogAreReplacedByNewOnes) {
    effects.PlayDiamondEffect(&start.GetTransform(), target, 2, {}, PoolType::UIDiamond);
    Step(120);
    // Takes the start object and its parked markers with it, leaving the pool with entries for
    // dead objects. A count of two afterwards, not four, shows that these were dropped.
    engine.GetScene().DestroyNow(dialog);
    engine::SceneObject& next = engine.GetScene().Create("Next");
    effects.PlayDiamondEffect(&next.GetTransform(), target, 2, {}, PoolType::UIDiamond);
    EXPECT_EQ(Markers(next).size(), 2u);
    EXPECT_EQ(lumatrek::GamePoolManager::Instance().PoolCount(PoolType::UIDiamond), 2u);
    Step(120);
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(capture.errors.empty()) << capture.errors.front();
}

TEST_F(RewardFlightTest, AnUnsetCountFliesOneToFourMarkers) {
    std::set<size_t> counts;
    for (int flight = 0; flight < 24; ++flight) {
        effects.PlayDiamondEffect(&start.GetTransform(), target, -1, {}, PoolType::UIDiamond);
        size_t shown = 0;
        // Parked markers remain children of the start object from flight to flight, so only the
        // active ones belong to this flight.
        for (const engine::SceneObject* marker : Markers(start)) shown += marker->ActiveFlag() ? 1 : 0;
        counts.insert(shown);
        Step(120);
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3, 4}));
}

}  // namespace
