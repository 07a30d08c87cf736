/*
 * Plays tweens through a TweenChain and checks where each part stands and which callbacks ran.
 * Part() builds a linear tween that writes into the values map and logs its start and finish, and
 * MakeChain() logs the finish of the chain. The tests step the chain by hand with Advance and
 * compare both records. A chain has to be filled before its first Advance, since later additions
 * are refused.
 */
#include "engine/tween/TweenChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/ValueTween.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// Lies outside the 0 to 10 range of the tweens, so a part that was never shown can be told from
// one shown at its start value 0.
constexpr float kUntouched = -1.0f;

// Chains of linear 0 -> 10 tweens on named values, with every callback logged as "<name> <event>".
class TweenChainTest : public ::testing::Test {
protected:
    std::shared_ptr<Tween> Part(const std::string& name, float seconds = 1.0f, TweenSettings settings = {}) {
        values[name] = kUntouched;
        settings.whenStarted = [this, name] { log.push_back(name + " start"); };
        // The caller's whenFinished is moved into the capture before the member is overwritten,
        // then run after the log entry. A whenStarted passed in the settings is replaced and lost.
        settings.whenFinished = [this, name, extra = std::move(settings.whenFinished)] {
            log.push_back(name + " finish");
            if (extra) extra();
        };
        return MakeTweenBetween([this, name](float v) { values[name] = v; }, 0.0f, 10.0f, seconds,
                                Ease::Linear, std::move(settings));
    }

    std::shared_ptr<TweenChain> MakeChain(TweenSettings settings = {}) {
        settings.whenFinished = [this] { log.push_back("chain finish"); };
        return std::make_shared<TweenChain>(engineLog, std::move(settings));
    }

    // Checks just the names listed, so a test can leave parts out. A name that no Part call set up
    // would be inserted as 0 by operator[].
    void ExpectValues(const std::map<std::string, float>& expected) {
        for (const auto& [name, value] : expected) EXPECT_NEAR(values[name], value, 1e-4f) << name;
    }

    Log engineLog;
    std::map<std::string, float> values;
    std::vector<std::string> log;
};

TEST_F(TweenChainTest, RunsPartsInOrderEvenWithinOneBigStep) {
    const auto chain = MakeChain();
    chain->Then(Part("a")).Then(Part("b"));
    chain->Advance(0.5f);
    ExpectValues({{"a", 5.0f}, {"b", kUntouched}});
    chain->Advance(1.0f);
    ExpectValues({{"a", 10.0f}, {"b", 5.0f}});

    log.clear();
    const auto fast = MakeChain();
    fast->Then(Part("c")).Then(Part("d"));
    fast->Advance(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"c start", "c finish", "d start", "d finish", "chain finish"}));
    EXPECT_FALSE(fast->IsAlive());
}

TEST_F(TweenChainTest, LaterPartReadsTheValueTheEarlierOneLeft) {
    float x = 0.0f;
    const auto get = [&] { return x; };
    const auto set = [&](float v) { x = v; };
    TweenChain chain(engineLog);
    // Both tweens share one variable and give no start value. At 1.5 s the second is halfway from
    // the 10 left by the first to 20, which gives 15; a start read while building the chain would
    // give 10 instead.
    chain.Then(MakeTween(get, set, 10.0f, 1.0f, Ease::Linear))
        .Then(MakeTween(get, set, 20.0f, 1.0f, Ease::Linear));
    chain.Advance(1.5f);
    EXPECT_NEAR(x, 15.0f, 1e-4f);
}

using PartFactory = std::function<std::shared_ptr<Tween>(const std::string&, float, TweenSettings)>;

struct LayoutCase {
    const char* name;
    std::function<void(TweenChain&, const PartFactory&)> build;
    double duration;
    std::vector<std::pair<float, std::map<std::string, float>>> checkpoints;  // chain time -> values
};

TEST_F(TweenChainTest, JoinsGapsAndDelaysPlacePartsOnTheTimeline) {
    const LayoutCase cases[] = {
        {"join runs with the previous part, the next waits for the longest",
         [](TweenChain& c, const PartFactory& part) {
             // b lasts until 2 s, so c runs from 2 to 3 s and is halfway, at 5, when the chain
             // reaches 2.5 s.
             c.Then(part("a", 1.0f, {})).Alongside(part("b", 2.0f, {})).Then(part("c", 1.0f, {}));
         },
         3.0,
         {{0.5f, {{"a", 5.0f}, {"b", 2.5f}, {"c", kUntouched}}},
          {2.5f, {{"a", 10.0f}, {"b", 10.0f}, {"c", 5.0f}}}}},
        {"gap leaves nothing running",
         [](TweenChain& c, const PartFactory& part) {
             c.Then(part("a", 1.0f, {})).Gap(0.5f).Then(part("b", 1.0f, {}));
         },
         2.5,
         {{1.25f, {{"a", 10.0f}, {"b", kUntouched}}}, {1.75f, {{"b", 2.5f}}}}},
        {"a part's own delay and loops count in the chain",
         [](TweenChain& c, const PartFactory& part) {
             // a takes 0.5 + 2 * 1 = 2.5 s, so the total is 3.5 s. At 1.75 s it is 1.25 s past its
             // delay, a quarter into the second loop, at 2.5.
             c.Then(part("a", 1.0f, {.delay = 0.5f, .loops = 2})).Then(part("b", 1.0f, {}));
         },
         3.5,
         {{0.25f, {{"a", kUntouched}}}, {1.75f, {{"a", 2.5f}}}, {2.75f, {{"a", 10.0f}, {"b", 2.5f}}}}},
    };
    const PartFactory part = [this](const std::string& name, float seconds, TweenSettings settings) {
        return Part(name, seconds, std::move(settings));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenChain chain(engineLog);
        c.build(chain, part);
        EXPECT_DOUBLE_EQ(chain.TotalDuration(), c.duration);
        float now = 0.0f;
        for (const auto& [at, expected] : c.checkpoints) {
            // Checkpoints hold rising chain times, while Advance takes a step, so the difference
            // is passed.
            chain.Advance(at - now);
            now = at;
            ExpectValues(expected);
        }
    }
}

struct ChainLoopCase {
    const char* name;
    TweenSettings settings;
    float at;
    std::map<std::string, float> expected;
    bool finished;
};

TEST_F(TweenChainTest, LoopsRestartOrReturnThroughAllParts) {
    // One pass lasts 2 s. At 2.5 s a restarting chain is 0.5 s into its second pass, with b
    // rewound to 0, while a yoyo chain is 0.5 s back from the end, with b at 5. At 40.5 s twenty
    // passes are done, so the next one runs forward again and a is at 5.
    const ChainLoopCase cases[] = {
        {"restart rewinds every part", {.loops = 2}, 2.5f, {{"a", 5.0f}, {"b", 0.0f}}, false},
        {"restart ends at the end", {.loops = 2}, 9.0f, {{"a", 10.0f}, {"b", 10.0f}}, true},
        {"yoyo runs the parts backward",
         {.loops = 2, .loopMode = LoopMode::Yoyo},
         2.5f,
         {{"a", 10.0f}, {"b", 5.0f}},
         false},
        {"yoyo shows later parts at their start",
         {.loops = 2, .loopMode = LoopMode::Yoyo},
         3.5f,
         {{"a", 5.0f}, {"b", 0.0f}},
         false},
        {"even yoyo ends at the start",
         {.loops = 2, .loopMode = LoopMode::Yoyo},
         9.0f,
         {{"a", 0.0f}, {"b", 0.0f}},
         true},
        {"endless yoyo keeps its phase",
         {.loops = -1, .loopMode = LoopMode::Yoyo},
         40.5f,
         {{"a", 5.0f}, {"b", 0.0f}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const auto chain = MakeChain(c.settings);
        chain->Then(Part("a")).Then(Part("b"));
        chain->Advance(0.5f);
        chain->Advance(c.at - 0.5f);
        ExpectValues(c.expected);
        EXPECT_EQ(chain->IsFinished(), c.finished);
        EXPECT_EQ(std::count(log.begin(), log.end(), "chain finish"), c.finished ? 1 : 0);
    }
}

TEST_F(TweenChainTest, EveryRestartLoopReplaysThePartsCallbacks) {
    const auto chain = MakeChain({.loops = 3});
    chain->Then(Part("a"));
    // Twelve steps of 0.25 s make exactly three one-second passes, as 0.25 has no rounding error
    // in binary floating point.
    for (int i = 0; i < 12; ++i) chain->Advance(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a finish", "a start", "a finish", "a start",
                                             "a finish", "chain finish"}));
}

TEST_F(TweenChainTest, StopCompletesEveryPartOrFreezesThem) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        log.clear();
        const auto chain = MakeChain();
        chain->Then(Part("a")).Then(Part("b")).Alongside(Part("c"));
        chain->Advance(0.5f);
        chain->Stop(complete);
        chain->Advance(1.0f);
        if (complete) {
            ExpectValues({{"a", 10.0f}, {"b", 10.0f}, {"c", 10.0f}});
            // b and c had not begun, yet completing the chain runs their start callbacks as well
            // as their finish callbacks.
            EXPECT_EQ(log, (std::vector<std::string>{"a start", "a finish", "b start", "b finish", "c start",
                                                     "c finish", "chain finish"}));
        } else {
            ExpectValues({{"a", 5.0f}, {"b", kUntouched}, {"c", kUntouched}});
        }
        EXPECT_FALSE(chain->IsAlive());
    }
}

TEST_F(TweenChainTest, PartCallbackCompletingTheChainOnItsLastStepCompletesItOnce) {
    std::shared_ptr<TweenChain> chain = MakeChain();
    // b's finish runs inside the chain's last step and completes the chain from there; the step
    // must not complete it again afterwards. Capturing chain by reference avoids a shared_ptr
    // cycle between the chain and its part.
    chain->Then(Part("a")).Then(Part("b", 1.0f, {.whenFinished = [&] { chain->Stop(true); }}));
    chain->Advance(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a finish", "b start", "b finish", "chain finish"}));
    EXPECT_FALSE(chain->IsAlive());
}

TEST_F(TweenChainTest, PartCallbackMayStopTheChain) {
    std::shared_ptr<TweenChain> chain = MakeChain();
    chain->Then(Part("a", 1.0f, {.whenFinished = [&] { chain->Stop(false); }})).Then(Part("b"));
    // The 3 s step is long enough to reach b, but the stop in a's callback takes effect at once,
    // so b stays untouched and the chain logs no finish.
    chain->Advance(3.0f);
    ExpectValues({{"a", 10.0f}, {"b", kUntouched}});
    EXPECT_FALSE(chain->IsAlive());
    EXPECT_EQ(std::count(log.begin(), log.end(), "chain finish"), 0);
}

TEST_F(TweenChainTest, ChainsNestAndReturnThroughTheInnerChain) {
    auto inner = std::make_shared<TweenChain>(engineLog);
    inner->Then(Part("a")).Then(Part("b"));
    const auto outer = MakeChain({.loops = 2, .loopMode = LoopMode::Yoyo});
    outer->Then(inner).Then(Part("c"));
    // inner takes 2 s and c one more, so an outer pass lasts 3 s. After 4.5 s in total the return
    // pass is 1.5 s old, which puts the inner chain halfway through b.
    outer->Advance(2.5f);
    ExpectValues({{"a", 10.0f}, {"b", 10.0f}, {"c", 5.0f}});
    outer->Advance(2.0f);  // back at 1.5 s of the outer timeline
    ExpectValues({{"a", 10.0f}, {"b", 5.0f}, {"c", 0.0f}});
    outer->Advance(2.0f);
    ExpectValues({{"a", 0.0f}, {"b", 0.0f}, {"c", 0.0f}});
    EXPECT_TRUE(outer->IsFinished());
}

TEST_F(TweenChainTest, RejectsEndlessPartsAndChangesAfterStart) {
    const testsupport::LogCapture capture{engineLog};
    const auto chain = MakeChain();
    // The endless a is left out of the timeline, so b starts at 0 and the total is 1 s. Together
    // with the late Then and Gap this makes the three errors counted below.
    chain->Then(Part("a", 1.0f, {.loops = -1})).Then(Part("b"));
    EXPECT_DOUBLE_EQ(chain->TotalDuration(), 1.0);
    chain->Advance(0.5f);
    chain->Then(Part("c")).Gap(1.0f);
    EXPECT_DOUBLE_EQ(chain->TotalDuration(), 1.0);
    chain->Advance(1.0f);
    ExpectValues({{"a", kUntouched}, {"b", 10.0f}, {"c", kUntouched}});
    EXPECT_EQ(capture.errors.size(), 3u);
}

}  // namespace
}  // namespace engine
