/*
 * Runs timers by ticking an engine in steps of a tenth of a second and watches their callbacks,
 * their done flag and the manager's count. The manager outlives each test, so the fixture empties
 * it and registers its step again before a test creates timers. The cases cover completion,
 * cancelling, pausing, looping, unscaled time and registration from inside a callback. The last
 * test works without the fixture, because its engine has to end before the timer does.
 */
#include "src/core/GameRoot.h"
#include "src/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/TimerManager.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::Timer;

class TimerTest : public testsupport::GameFixture {
protected:
    // The timer service lives for the process; each test's engine gets it empty, stepping in its dispatcher.
    TimerTest() {
        lumatrek::TimerManager& timers = lumatrek::TimerManager::Instance();
        timers.Dispose();
        const lumatrek::CallBack step = lumatrek::CallBack::Of<&lumatrek::TimerManager::OnUpdaten>(&timers);
        // Removing first means the step is registered once, even if an earlier test's registration
        // is still there; twice would advance the timers twice a tick.
        lumatrek::MonoUpdateManager::RemoveUpdate(step);
        lumatrek::MonoUpdateManager::RegisterUpdate(step);
    }

    // Ticks of a tenth of a second make the arithmetic readable.
    void Step(int ticks = 1, double seconds = 0.1) {
        for (int i = 0; i < ticks; ++i) engine.Tick(seconds);
    }
    int completions = 0;
    std::vector<float> elapsed;
};

TEST_F(TimerTest, ReportsRisingElapsedTimeThenTheDurationAndCompletesOnce) {
    Timer::Register(
        3.0f, [&] { ++completions; }, [&](float seconds) { elapsed.push_back(seconds); });
    // 35 ticks are 3.5 s, so the 3 s timer has ended and any second completion would show in the
    // count.
    Step(35);
    ASSERT_GE(elapsed.size(), 30u);
    EXPECT_NEAR(elapsed.front(), 0.0f, 0.11f);
    EXPECT_TRUE(std::is_sorted(elapsed.begin(), elapsed.end()));
    EXPECT_FLOAT_EQ(elapsed.back(), 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lumatrek::TimerManager::Instance().Count(), 0u);
}

TEST_F(TimerTest, ACancelledTimerNeverCompletesAndLeavesTheList) {
    const auto timer = Timer::Register(1.0f, [&] { ++completions; });
    Step(3);
    Timer::Cancel(timer);
    EXPECT_TRUE(timer->IsDone());
    // Cancelling marks the timer done at once, but the count is read after one more tick has let
    // the manager drop it.
    Step();
    EXPECT_EQ(lumatrek::TimerManager::Instance().Count(), 0u);
    Step(20);
    EXPECT_EQ(completions, 0);
    Timer::Cancel(nullptr);
}

TEST_F(TimerTest, APauseMovesTheFireTimeOnByItsLength) {
    float firedAt = -1.0f;
    const auto timer = Timer::Register(1.0f, [&] { firedAt = engine.GetClock().GameTime(); });
    Step(2);
    timer->Pause();
    Step(20);
    EXPECT_LT(firedAt, 0.0f);
    timer->Resume();
    Step(20);
    // 0.2 s ran before the pause and the pause lasted 2 s, so the due time moves from 1.0 to 3.0
    // s. The tolerance allows for one tick of lateness.
    EXPECT_NEAR(firedAt, 3.0f, 0.15f);
}

TEST_F(TimerTest, ALateTickStartsTheNextLoopPeriodAtThatTick) {
    std::vector<float> fires;
    Timer::Register(
        1.0f, [&] { fires.push_back(engine.GetClock().GameTime()); }, {}, true);
    Step(3);       // 0.3 s
    Step(3, 0.3);  // 1.2 s: fires late; the next period counts from here, not from 1.0 s
    Step(12);      // 2.4 s
    ASSERT_GE(fires.size(), 2u);
    EXPECT_NEAR(fires[0], 1.2f, 1e-3);
    // One period after 1.2 s is 2.2 s, and rounding may push the fire to the next tick at 2.3 s.
    // Counting from 1.0 s would have fired by 2.1 s.
    EXPECT_GE(fires[1], 2.2f - 1e-3f);
    EXPECT_LE(fires[1], 2.3f + 1e-3f);
}

TEST_F(TimerTest, RealTimeTimersRunWhileTheTimeScaleIsZero) {
    engine.GetClock().SetTimeScale(0.0f);
    Timer::Register(
        1.0f, [&] { ++completions; }, {}, false, true);
    // This timer follows scaled time, which stands still; adding 100 makes a wrong fire easy to
    // tell from the real-time one.
    Timer::Register(1.0f, [&] { completions += 100; });
    Step(15);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, ATimerRegisteredDuringATickIsFirstAdvancedOnTheNextTick) {
    int innerUpdates = 0;
    // The outer timer is due within the first tick, so the inner one is registered while the
    // manager is stepping.
    Timer::Register(0.05f, [&] { Timer::Register(5.0f, {}, [&](float) { ++innerUpdates; }); });
    Step();
    EXPECT_EQ(innerUpdates, 0) << "registered inside the tick that fired the outer timer";
    Step();
    EXPECT_EQ(innerUpdates, 1);
}

TEST(TimerShutdownTest, ATimerCancelledAfterTheEngineIsGoneEndsQuietly) {
    const lumatrek::GameRoot root;
    std::shared_ptr<Timer> timer;
    {
        const engine::Engine engine;
        timer = Timer::Register(5.0f, {}, {});
    }
    timer->Cancel();
    EXPECT_TRUE(timer->IsDone());
}

}  // namespace
