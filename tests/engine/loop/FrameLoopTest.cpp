// The frame loop's two modes on a fake pacing clock: fixed ticks never look at real time, real time paces
// ticks by the clock, caps a stall and follows a sound device's heard clock.
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"

namespace {

// Real time that moves only when the loop waits; a wait may overrun, as a slow frame or a stall does.
class FakePacingClock final : public engine::PacingClock {
public:
    double Now() override { return now; }
    void SleepUntil(double seconds) override {
        ++sleeps;
        now = std::max(now, seconds) + (overruns.empty() ? 0.0 : Take());
    }

    double now = 100.0;
    int sleeps = 0;
    // The overrun of each coming wait, first first.
    std::vector<double> overruns;

private:
    double Take() {
        const double overrun = overruns.front();
        overruns.erase(overruns.begin());
        return overrun;
    }
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() {
        engine.GetLog().SetPrinting(false);
        engine.SetFrameEndHook([this] { ticks.push_back(engine.GetClock().RealFrameDelta()); });
    }

    engine::Engine engine;
    FakePacingClock* clock = nullptr;
    engine::FrameLoop loop{engine, 60, [this] {
                               auto fake = std::make_unique<FakePacingClock>();
                               clock = fake.get();
                               return fake;
                           }()};
    std::vector<float> ticks;
};

TEST_F(FrameLoopTest, FixedTicksRunTheNearestWholeNumberOfTicksAndNeverWaitOnRealTime) {
    EXPECT_EQ(loop.Run(engine::FramePacing::FixedTicks, 0.5), 30);
    EXPECT_EQ(loop.Run(engine::FramePacing::FixedTicks, 0.7), 42);
    ASSERT_EQ(ticks.size(), 72u);
    for (const float tick : ticks) EXPECT_FLOAT_EQ(tick, 1.0f / 60.0f);
    EXPECT_NEAR(engine.GetClock().RealTime(), 1.2, 1e-5);
    EXPECT_EQ(clock->sleeps, 0);

    int asked = 0;
    EXPECT_EQ(loop.Run(engine::FramePacing::FixedTicks, std::nullopt, [&] { return ++asked <= 5; }), 5);
    engine.App().RequestQuit();
    EXPECT_EQ(loop.Run(engine::FramePacing::FixedTicks, 1.0), 0);
    EXPECT_EQ(engine.GetClock().FrameCount(), 77);
}

TEST_F(FrameLoopTest, RealTimeTicksLastAsLongAsTheClockMovedAndAStallCountsATenthOfASecond) {
    clock->overruns = {0.0, 0.01, 3.0};
    EXPECT_EQ(loop.Run(engine::FramePacing::RealTime, 3.09), 5);
    const std::vector<float> expected = {0.0f, 1.0f / 60.0f, 1.0f / 60.0f + 0.01f, 0.1f, 1.0f / 60.0f};
    ASSERT_EQ(ticks.size(), expected.size());
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 1e-5) << "tick " << i;
    EXPECT_EQ(loop.AudioDrift(), 0.0) << "no heard clock, nothing to drift from";

    engine.App().RequestQuit();
    EXPECT_EQ(loop.Run(engine::FramePacing::RealTime), 0);
}

// A sound card whose heard clock runs at `rate` against the pacing clock, each reading off by up to
// `jitter` either way (its pulls come in buffers, late or early); stopped, it stands still until it plays
// on from there.
class DriftingSoundCard final : public engine::AudioDevice {
public:
    DriftingSoundCard(const FakePacingClock& clock, double rate, double jitter)
        : clock(clock), rate(rate), jitter(jitter), startedAt(clock.now) {}
    engine::Result<void> Open(engine::AudioMixer&) override { return {}; }
    void Close() override {}
    void FrameTick(double) override {}
    [[nodiscard]] double HeardSeconds() const override {
        const double now = stoppedAt.value_or(clock.now);
        return 1.0 + (now - startedAt - stoppedFor) * rate + jitter * noise(generator);
    }
    void Stop() { stoppedAt = clock.now; }
    void PlayOn() {
        stoppedFor += clock.now - *stoppedAt;
        stoppedAt.reset();
    }

private:
    const FakePacingClock& clock;
    double rate;
    double jitter;
    double startedAt;
    std::optional<double> stoppedAt;
    double stoppedFor = 0.0;
    mutable std::minstd_rand generator{7};
    mutable std::uniform_real_distribution<double> noise{-1.0, 1.0};
};

TEST_F(FrameLoopTest, RealTimeFollowsAHeardClockThatRunsFastOrSlowWithNoGapLeftAfterTwentyMinutes) {
    struct Case {
        double rate;
        double jitter;
    };
    for (const Case& card : {Case{1.0, 0.0}, Case{1.06, 0.0}, Case{0.95, 0.0}, Case{1.06, 0.005}}) {
        engine::Engine own;
        own.GetLog().SetPrinting(false);
        auto fake = std::make_unique<FakePacingClock>();
        const FakePacingClock& pacing = *fake;
        engine::FrameLoop following(own, 60, std::move(fake));
        ASSERT_TRUE(
            own.GetAudio().SetDevice(std::make_unique<DriftingSoundCard>(pacing, card.rate, card.jitter)));
        following.Step();
        for (const double minutes : {0.5, 5.0, 20.0}) {
            following.Run(engine::FramePacing::RealTime, minutes * 60.0 - (pacing.now - 100.0));
            // The reading's own jitter is all that is left of the gap, well within one frame.
            EXPECT_LT(std::abs(following.AudioDrift()), card.jitter + 0.001)
                << "rate " << card.rate << " jitter " << card.jitter << " after " << minutes << " minutes";
        }
    }
}

TEST_F(FrameLoopTest, RealTimeCatchesUpAStallAtOnceAndWaitsOutAStoppedClock) {
    auto card = std::make_unique<DriftingSoundCard>(*clock, 1.0, 0.0);
    DriftingSoundCard& sound = *card;
    ASSERT_TRUE(engine.GetAudio().SetDevice(std::move(card)));
    loop.Step();
    loop.Run(engine::FramePacing::RealTime, 1.0);
    EXPECT_LT(std::abs(loop.AudioDrift()), 1e-6);

    // A window dragged for a second: the tick would count a tenth of it, but the card played on.
    clock->overruns = {1.0};
    ticks.clear();
    int left = 3;
    EXPECT_EQ(loop.Run(engine::FramePacing::RealTime, std::nullopt, [&] { return left-- > 0; }), 3);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_GT(ticks[1], 1.0f) << "the whole stall at once";
    EXPECT_NEAR(ticks[2], 1.0 / 60.0, 1e-4);
    EXPECT_LT(std::abs(loop.AudioDrift()), 1e-4);

    // A card that stops is not waited for; once it plays again the loop follows it from there.
    sound.Stop();
    ticks.clear();
    loop.Run(engine::FramePacing::RealTime, 1.0);
    ASSERT_GT(ticks.size(), 50u);
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], 1.0 / 60.0, 1e-5) << "tick " << i;
    sound.PlayOn();
    loop.Run(engine::FramePacing::RealTime, 2.0);
    EXPECT_LT(std::abs(loop.AudioDrift()), 1e-6) << "followed afresh";
}

}  // namespace
