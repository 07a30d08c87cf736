/*
 * Drives a ValueTween<float> by hand, without a manager, to pin down the rules for time, loops,
 * delays, callbacks and stopping. Make() wires the tween to the fixture's value, counts each write
 * in sets and wraps the callbacks so that they are logged. The table tests reset value and log for
 * each case, because both outlive the tween. Time moves only through Advance, so expected values
 * follow from adding up the steps.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Drives a linear 0 -> 10 tween of one second directly, recording its callbacks.
class TweenTest : public ::testing::Test {
protected:
    // The start is read through the getter, so it is whatever value holds when the tween begins; a
    // test that wants another start sets value first.
    std::shared_ptr<ValueTween<float>> Make(TweenSettings settings = {}, float to = 10.0f) {
        settings.whenStarted = Chain(std::move(settings.whenStarted), "start");
        settings.afterStep = Chain(std::move(settings.afterStep), "step");
        settings.whenFinished = Chain(std::move(settings.whenFinished), "finish");
        return MakeTween([this] { return value; },
                         [this](float v) {
                             value = v;
                             ++sets;
                         },
                         to, 1.0f, Ease::Linear, std::move(settings));
    }

    [[nodiscard]] int Count(const std::string& event) const {
        return static_cast<int>(std::count(log.begin(), log.end(), event));
    }

    float value = 0.0f;
    int sets = 0;
    std::vector<std::string> log;

private:
    std::function<void()> Chain(std::function<void()> extra, std::string event) {
        // Logging comes first, so an event caused by extra, such as a finish from Stop(true)
        // inside a step, is logged after the event that caused it. An empty extra is skipped.
        return [this, extra = std::move(extra), event = std::move(event)] {
            log.push_back(event);
            if (extra) extra();
        };
    }
};

struct LoopCase {
    const char* name;
    LoopMode mode;
    int loops;
    std::vector<float> steps;
    float expected;
    bool finished;
};

TEST_F(TweenTest, LoopsCarryTheRemainderOfBigSteps) {
    // Each pass lasts 1 s and time past its end goes into the next. A step of 1.25 s leaves 0.25
    // s: 2.5 when restarting, 7.5 on a yoyo's way back. At 1001.25 s an odd number of passes is
    // done, so the endless yoyo is returning, also at 7.5.
    const LoopCase cases[] = {
        {"restart inside first loop", LoopMode::Restart, 3, {0.25f}, 2.5f, false},
        {"restart step over one end", LoopMode::Restart, 3, {1.25f}, 2.5f, false},
        {"restart step over two ends", LoopMode::Restart, 3, {2.5f}, 5.0f, false},
        {"restart finishes on a step far past the end", LoopMode::Restart, 3, {10.0f}, 10.0f, true},
        {"restart finishes on small steps", LoopMode::Restart, 2, {0.5f, 0.5f, 0.5f, 0.5f}, 10.0f, true},
        {"yoyo returns", LoopMode::Yoyo, 2, {1.25f}, 7.5f, false},
        {"yoyo even loops end at the start", LoopMode::Yoyo, 2, {5.0f}, 0.0f, true},
        {"yoyo odd loops end at the end", LoopMode::Yoyo, 3, {5.0f}, 10.0f, true},
        {"endless restart keeps its phase", LoopMode::Restart, -1, {1000.25f}, 2.5f, false},
        {"endless yoyo keeps its phase on a return leg", LoopMode::Yoyo, -1, {1001.25f}, 7.5f, false},
        {"endless yoyo over many frames", LoopMode::Yoyo, -1, std::vector<float>(25, 0.1f), 5.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        log.clear();
        const auto tween = Make({.loops = c.loops, .loopMode = c.mode});
        for (const float step : c.steps) tween->Advance(step);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(tween->IsFinished(), c.finished);
        EXPECT_EQ(Count("finish"), c.finished ? 1 : 0);
        EXPECT_EQ(Count("start"), 1);
    }
}

TEST_F(TweenTest, FinishSetsTheExactEndValueOnceAndCompletesOnce) {
    // 0.1 -> 0.7 is not exact in float arithmetic, so only an exact end assignment passes.
    value = 0.1f;
    const auto tween = Make({.loops = 3, .loopMode = LoopMode::Yoyo}, 0.7f);
    tween->Advance(0.4f);
    const int setsBeforeEnd = sets;
    // The total of 7.4 s lies far past the 3 s of the three passes, yet the turning points on the
    // way are not written: a single set brings the final value.
    tween->Advance(7.0f);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(sets, setsBeforeEnd + 1);
    tween->Advance(1.0f);
    EXPECT_EQ(sets, setsBeforeEnd + 1);
    EXPECT_EQ(Count("finish"), 1);
    EXPECT_FALSE(tween->IsAlive());
}

TEST_F(TweenTest, CallbacksRunStartOnceStepEachTickFinishOnce) {
    // With the 0.5 s delay the steps end at 0.25, 0.75, 1.25, 2.25 and 3.25 s. The first stays in
    // the delay, the next three each log a step, the fourth also finishes the tween, and the fifth
    // does nothing.
    const auto tween = Make({.delay = 0.5f});
    tween->Advance(0.25f);
    EXPECT_TRUE(log.empty());
    tween->Advance(0.5f);
    tween->Advance(0.5f);
    tween->Advance(1.0f);
    tween->Advance(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "step", "finish"}));
}

TEST_F(TweenTest, DelayHoldsTheValueAndIsNotRepeatedByLoops) {
    value = 3.0f;
    const auto tween = Make({.delay = 0.5f, .loops = 2});
    tween->Advance(0.49f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(sets, 0);
    tween->Advance(0.26f);  // 0.25 s into the first loop
    EXPECT_NEAR(value, 3.0f + 7.0f * 0.25f, 1e-4f);
    tween->Advance(1.0f);  // 0.25 s into the second loop, no second delay
    EXPECT_NEAR(value, 3.0f + 7.0f * 0.25f, 1e-4f);
}

struct StopCase {
    const char* name;
    TweenSettings settings;
    float before;  // seconds advanced before stopping
    bool complete;
    float expected;
    int finishes;
};

TEST_F(TweenTest, StopWithAndWithoutCompleting) {
    // Completing puts the value where the loops would leave it: 0 after two yoyo passes, 10 after
    // one. The endless yoyo has no last pass and goes to 10 even when stopped on its way back.
    const StopCase cases[] = {
        {"quiet stop freezes", {}, 0.5f, false, 5.0f, 0},
        {"completing stop jumps to the end", {}, 0.5f, true, 10.0f, 1},
        {"completing stop inside the delay", {.delay = 1.0f}, 0.5f, true, 10.0f, 1},
        {"completing an even yoyo ends at the start",
         {.loops = 2, .loopMode = LoopMode::Yoyo},
         0.5f,
         true,
         0.0f,
         1},
        {"completing endless yoyo on a return leg",
         {.loops = -1, .loopMode = LoopMode::Yoyo},
         1.5f,
         true,
         10.0f,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        log.clear();
        const auto tween = Make(c.settings);
        tween->Advance(c.before);
        tween->Stop(c.complete);
        // A second stop must change nothing: after a quiet one it may not complete the tween, and
        // after a completing one it may not log another finish.
        tween->Stop(true);
        tween->Advance(0.1f);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(Count("finish"), c.finishes);
        EXPECT_FALSE(tween->IsAlive());
    }
}

TEST_F(TweenTest, APausedTweenHoldsItsPlaceAndGoesOnWhenResumed) {
    const auto tween = Make();
    tween->Advance(0.25f);
    tween->SetPaused(true);
    // Five seconds would finish a running tween. None of that time may be saved up, as the next
    // 0.5 s has to end at 7.5.
    tween->Advance(5.0f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(Count("finish"), 0);
    tween->SetPaused(false);
    tween->Advance(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    tween->Advance(0.5f);
    EXPECT_EQ(Count("finish"), 1);
}

TEST_F(TweenTest, KeptTweenCanBeReplayedAndRewound) {
    value = 2.0f;
    const auto tween = Make({.delay = 0.5f, .autoRemove = false});
    tween->Advance(2.0f);
    EXPECT_TRUE(tween->IsFinished());
    EXPECT_TRUE(tween->IsAlive());

    tween->Replay();
    EXPECT_EQ(value, 2.0f);  // the start read the first time is kept
    tween->Advance(1.0f);
    EXPECT_NEAR(value, 6.0f, 1e-4f);  // the delay runs again

    // Rewinding also holds the tween, so the second that follows has no effect until Replay sets
    // it going again.
    tween->ResetToStart();
    EXPECT_EQ(value, 2.0f);
    tween->Advance(1.0f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(tween->IsHeld());

    tween->Replay();
    tween->Advance(5.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(Count("start"), 3);
    EXPECT_EQ(Count("finish"), 2);  // the rewound run never completed
}

struct ReentryCase {
    const char* name;
    std::vector<float> steps;
    std::function<void(Tween&)> onStart;
    std::function<void(Tween&)> onStep;
    float expected;
    int finishes;
    bool alive;
};

// The flag lives behind a shared_ptr, since copies of a std::function copy the lambda and each
// copy has to see that the replay has happened. Without the flag the second step would replay
// again and the value would end at 0 rather than 2.5.
[[nodiscard]] std::function<void(Tween&)> ReplayOnce() {
    return [replayed = std::make_shared<bool>(false)](Tween& tween) {
        if (*replayed) return;
        *replayed = true;
        tween.Replay();
    };
}

// Callbacks that stop or replay their own tween must leave it in one consistent state.
TEST_F(TweenTest, CallbacksMayStopOrReplayTheirOwnTween) {
    const auto quiet = [](Tween& t) { t.Stop(false); };
    const auto complete = [](Tween& t) { t.Stop(true); };
    // On the last step the step callback comes before the finish, so a quiet stop there leaves the
    // value at 10 and suppresses the finish, while a completing stop must not cause two.
    const ReentryCase cases[] = {
        {"quiet stop on start shows nothing", {0.5f}, quiet, nullptr, 0.0f, 0, false},
        {"completing stop on start", {0.5f}, complete, nullptr, 10.0f, 1, false},
        {"completing stop on a step", {0.5f}, nullptr, complete, 10.0f, 1, false},
        {"completing stop on the final step", {2.0f}, nullptr, complete, 10.0f, 1, false},
        {"quiet stop on the final step cancels completion", {2.0f}, nullptr, quiet, 10.0f, 0, false},
        {"replay on a step", {0.5f, 0.25f}, nullptr, ReplayOnce(), 2.5f, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        log.clear();
        // Declared before the callbacks that capture it by reference; they first run in Advance,
        // after the assignment.
        std::shared_ptr<ValueTween<float>> tween;
        TweenSettings settings;
        if (c.onStart) settings.whenStarted = [&] { c.onStart(*tween); };
        if (c.onStep) settings.afterStep = [&] { c.onStep(*tween); };
        tween = Make(std::move(settings));
        for (const float step : c.steps) tween->Advance(step);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(Count("finish"), c.finishes);
        EXPECT_EQ(tween->IsAlive(), c.alive);
    }
}

TEST_F(TweenTest, FinishCallbackMayReplayTheTweenInsteadOfRemovingIt) {
    std::shared_ptr<ValueTween<float>> tween;
    int replays = 0;
    tween = Make({.whenFinished = [&] {
        // The first finish replays the tween, and that must win over the removal that would
        // otherwise follow the callback. The second finish does not replay, so the tween ends for
        // good.
        if (replays++ == 0) tween->Replay();
    }});
    tween->Advance(1.0f);
    EXPECT_TRUE(tween->IsAlive());
    tween->Advance(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    tween->Advance(1.0f);
    EXPECT_FALSE(tween->IsAlive());
    EXPECT_EQ(Count("finish"), 2);
}

}  // namespace
}  // namespace engine
