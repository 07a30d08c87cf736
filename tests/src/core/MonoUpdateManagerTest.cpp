/*
 * Checks MonoUpdateManager, a component that runs registered callbacks on each tick, the update
 * chain before the late one. Instance creates its scene object when there is none, and destroying
 * that object empties the chains. Each recorder adds its letter to a shared trace, so the order of
 * calls within a tick reads as a string.
 */
#include "src/core/MonoUpdateManager.h"

#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace {

class Recorder {
public:
    explicit Recorder(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void Step() { trace += mark; }

private:
    std::string& trace;
    char mark;
};

class MonoUpdateManagerTest : public testsupport::GameFixture {
protected:
    std::string trace;
    Recorder a{trace, 'A'};
    Recorder b{trace, 'B'};
    lumatrek::CallBack StepOf(Recorder& recorder) {
        return lumatrek::CallBack::Of<&Recorder::Step>(&recorder);
    }
};

TEST_F(MonoUpdateManagerTest, InstanceCreatesOneKeptSceneObject) {
    lumatrek::MonoUpdateManager* first = lumatrek::MonoUpdateManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lumatrek::MonoUpdateManager::Instance(), first);
    const std::vector<engine::SceneObject*> top = engine.GetScene().TopLevel();
    // Two calls to Instance leave one object in the scene, not two.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]->Name(), "MonoUpdateManager");
    EXPECT_TRUE(top[0]->KeptAcrossScenes());
}

TEST_F(MonoUpdateManagerTest, ChainRunsInRegistrationOrderAndRemovesTheLastEqualEntry) {
    using lumatrek::MonoUpdateManager;
    MonoUpdateManager::RegisterUpdate(StepOf(a));
    MonoUpdateManager::RegisterUpdate(StepOf(b));
    // Made separately from the same target and operation: equal to the first.
    MonoUpdateManager::RegisterUpdate(StepOf(a));
    Tick();
    EXPECT_EQ(trace, "ABA");

    trace.clear();
    // Of A, B, A the last A goes; removing the first would leave BA.
    MonoUpdateManager::RemoveUpdate(StepOf(a));
    Tick();
    EXPECT_EQ(trace, "AB");

    trace.clear();
    Recorder never(trace, 'N');
    // Removing a callback that was never registered leaves the chain as it was and logs nothing.
    MonoUpdateManager::RemoveUpdate(StepOf(never));
    Tick();
    EXPECT_EQ(trace, "AB");
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(MonoUpdateManagerTest, ChangesDuringATickTakeEffectFromTheNextTick) {
    using lumatrek::MonoUpdateManager;
    bool added = false;
    // This callback changes the chain while the chain is running. The first tick still gives XA,
    // although a is already removed and b added, and the second gives XB. The flag limits the
    // change to one time; without it each tick would add another b.
    MonoUpdateManager::RegisterUpdate(lumatrek::CallBack([&] {
        trace += 'X';
        if (!added) {
            added = true;
            MonoUpdateManager::RegisterUpdate(StepOf(b));
            MonoUpdateManager::RemoveUpdate(StepOf(a));
        }
    }));
    MonoUpdateManager::RegisterUpdate(StepOf(a));
    Tick();
    EXPECT_EQ(trace, "XA");
    trace.clear();
    Tick();
    EXPECT_EQ(trace, "XB");
}

TEST_F(MonoUpdateManagerTest, LateChainRunsAfterTheFrameHooksAndDestroyEmptiesAllChains) {
    using lumatrek::MonoUpdateManager;
    // Registered before the update callback, so AB shows that the chain decides the order and not
    // the time of registration.
    MonoUpdateManager::RegisterLateUpdate(StepOf(b));
    MonoUpdateManager::RegisterUpdate(StepOf(a));
    Tick();
    EXPECT_EQ(trace, "AB");

    engine.GetScene().DestroyNow(MonoUpdateManager::Instance()->Owner());
    EXPECT_TRUE(MonoUpdateManager::UpdateChain().IsEmpty());
    trace.clear();
    // Instance makes a new manager here, but the old registrations do not come back, so two more
    // ticks leave no trace.
    ASSERT_NE(MonoUpdateManager::Instance(), nullptr);
    Tick(2);
    EXPECT_EQ(trace, "");
}

}  // namespace
