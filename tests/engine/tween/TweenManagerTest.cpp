/*
 * Steps a TweenManager by hand and checks which tweens move, end or stay registered. Animate()
 * adds a one-second tween that writes one slot of values; the tests pass a game and a real time
 * step to Advance, then read the slots, handles and Count. Several tests call back into the
 * manager during Advance, where stops, additions and nested advances each follow a rule of their
 * own.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/tween/ValueTween.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// Linear 0 -> 10 tweens of one second on a few slots.
class TweenManagerTest : public ::testing::Test {
protected:
    TweenHandle Animate(int slot, TweenSettings settings = {}) {
        values[slot] = 0.0f;
        return tweens.Add(MakeTweenBetween([this, slot](float v) { values[slot] = v; }, 0.0f, 10.0f, 1.0f,
                                           Ease::Linear, std::move(settings)));
    }

    // Must be declared before tweens, which is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    Log log;
    TweenManager tweens{log};
    std::array<float, 4> values{};
    int finishes = 0;
};

struct ClockCase {
    const char* name;
    TweenClock clock;
    float gameDelta;
    float realDelta;
    float expected;
};

TEST_F(TweenManagerTest, EachTweenFollowsItsOwnClock) {
    const ClockCase cases[] = {
        {"game time", TweenClock::Game, 0.25f, 0.5f, 2.5f},
        {"real time", TweenClock::Real, 0.25f, 0.5f, 5.0f},
        {"game paused", TweenClock::Game, 0.0f, 0.5f, 0.0f},
        {"real time ignores the pause", TweenClock::Real, 0.0f, 0.5f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Animate(0, {.clock = c.clock});
        tweens.Advance(c.gameDelta, c.realDelta);
        EXPECT_NEAR(values[0], c.expected, 1e-5f);
        // Clears the manager, otherwise this case's tween would go on writing slot 0 during the
        // next one.
        tweens.StopAll(false);
    }
}

TEST_F(TweenManagerTest, StopAllOfTouchesOnlyThatTarget) {
    // Both hold 0, so the two targets differ by address alone.
    const int hero = 0;
    const int enemy = 0;
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        finishes = 0;
        const auto countFinish = [this] { ++finishes; };
        const TweenHandle first = Animate(0, {.target = &hero, .whenFinished = countFinish});
        const TweenHandle second = Animate(1, {.delay = 0.5f, .target = &hero, .whenFinished = countFinish});
        const TweenHandle other = Animate(2, {.target = &enemy, .whenFinished = countFinish});
        tweens.Advance(0.25f, 0.25f);
        // Added after one Advance and stopped before the next, so it has never been stepped; a
        // completing stop must still bring it to 10.
        const TweenHandle unadvanced = Animate(3, {.target = &hero, .whenFinished = countFinish});

        tweens.StopAllOf(&hero, complete);
        tweens.Advance(0.25f, 0.25f);

        EXPECT_FALSE(first.IsAlive());
        EXPECT_FALSE(second.IsAlive());
        EXPECT_FALSE(unadvanced.IsAlive());
        EXPECT_TRUE(other.IsAlive());
        EXPECT_EQ(finishes, complete ? 3 : 0);
        EXPECT_NEAR(values[0], complete ? 10.0f : 2.5f, 1e-5f);
        EXPECT_NEAR(values[1], complete ? 10.0f : 0.0f, 1e-5f);
        EXPECT_NEAR(values[3], complete ? 10.0f : 0.0f, 1e-5f);
        EXPECT_NEAR(values[2], 5.0f, 1e-5f);
        EXPECT_EQ(tweens.Count(), 1u);
        tweens.StopAll(false);
    }
}

TEST_F(TweenManagerTest, HandlesReportLifetime) {
    const TweenHandle removed = Animate(0);
    const TweenHandle kept = Animate(1, {.autoRemove = false});
    // Two seconds run past the end of both tweens. The one with autoRemove off stays counted and
    // can be replayed through its handle.
    tweens.Advance(2.0f, 2.0f);
    EXPECT_FALSE(removed.IsAlive());
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_TRUE(kept.IsFinished());
    EXPECT_EQ(tweens.Count(), 1u);

    kept.Replay();
    tweens.Advance(0.5f, 0.5f);
    EXPECT_NEAR(values[1], 5.0f, 1e-5f);
    EXPECT_FALSE(TweenHandle().IsAlive());
    EXPECT_FALSE(tweens.Add(nullptr).IsAlive());
}

TEST_F(TweenManagerTest, TweenStartedFromACallbackAdvancesFromTheNextTick) {
    TweenHandle follower;
    Animate(0, {.whenFinished = [&] { follower = Animate(1); }});
    tweens.Advance(1.0f, 1.0f);
    EXPECT_TRUE(follower.IsAlive());
    // The exact 0 shows that the follower took no share of the tick that created it.
    EXPECT_EQ(values[1], 0.0f);
    tweens.Advance(0.5f, 0.5f);
    EXPECT_NEAR(values[1], 5.0f, 1e-5f);
}

// Stops from callbacks only mark tweens; the walk in progress must neither skip nor revisit any.
TEST_F(TweenManagerTest, CallbackMayStopTweensAheadOrBehindInTheWalk) {
    TweenHandle behind;
    TweenHandle ahead;
    behind = Animate(0);
    // When slot 1 calls back, slot 0 has already moved to 5 and freezes there, while slot 2 jumps
    // to 10 and finishes once.
    Animate(1, {.afterStep = [&] {
                behind.Stop(false);
                ahead.Stop(true);
            }});
    ahead = Animate(2, {.whenFinished = [this] { ++finishes; }});
    tweens.Advance(0.5f, 0.5f);
    EXPECT_NEAR(values[0], 5.0f, 1e-5f);
    EXPECT_NEAR(values[1], 5.0f, 1e-5f);
    EXPECT_EQ(values[2], 10.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(tweens.Count(), 1u);
}

TEST_F(TweenManagerTest, StopAllFromACallbackWhoseCompletionsStartNewTweens) {
    Animate(0, {.afterStep = [this] { tweens.StopAll(true); }});
    // Completing slot 1 adds a tween on slot 2 in the middle of StopAll. That new tween must
    // survive, so it is the single one counted and reaches 5 on the next step.
    Animate(1, {.whenFinished = [this] { Animate(2); }});
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(values[1], 10.0f);
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Advance(0.5f, 0.5f);
    EXPECT_NEAR(values[2], 5.0f, 1e-5f);
}

TEST_F(TweenManagerTest, AdvanceFromInsideAdvanceIsIgnored) {
    const testsupport::LogCapture capture{log};
    // The inner 0.25 s is dropped with one logged error; were it applied, slot 0 would end at 7.5
    // rather than 5.
    Animate(0, {.afterStep = [this] { tweens.Advance(0.25f, 0.25f); }});
    tweens.Advance(0.5f, 0.5f);
    EXPECT_NEAR(values[0], 5.0f, 1e-5f);
    EXPECT_EQ(capture.errors.size(), 1u);
}

}  // namespace
}  // namespace engine
