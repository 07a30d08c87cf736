// The frame loop's two modes on a fake pacing clock: fixed ticks never look at real time, real time paces
// ticks by the clock, caps a stall and bends its time towards a sound device's heard clock.
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

// A sound card whose heard clock stands still, as one that has stopped pulling.
class StalledSoundCard final : public engine::AudioDevice {
public:
    engine::Result<void> Open(engine::AudioMixer&) override { return {}; }
    void Close() override {}
    void FrameTick(double) override {}
    [[nodiscard]] double HeardSeconds() const override { return 1.0; }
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

TEST_F(FrameLoopTest, RealTimeBendsTowardsTheHeardClockByAtMostTwoMillisecondsATick) {
    ASSERT_TRUE(engine.GetAudio().SetDevice(std::make_unique<StalledSoundCard>()));
    // The device opens at the first tick; fixed ticks neither read nor move the real-time mode's time.
    loop.Step();
    EXPECT_EQ(loop.AudioDrift(), 0.0);
    ticks.clear();

    EXPECT_EQ(loop.Run(engine::FramePacing::RealTime, 0.09), 6);
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_NEAR(ticks[1], 1.0 / 60.0, 1e-6) << "no drift yet";
    EXPECT_NEAR(ticks[2], 1.0 / 60.0 - 0.1 / 60.0, 1e-6) << "a tenth of the drift";
    for (size_t i = 3; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], 1.0 / 60.0 - 0.002, 1e-6) << "tick " << i;
    double ran = 0.0;
    for (const float tick : ticks) ran += tick;
    EXPECT_NEAR(loop.AudioDrift(), ran, 1e-5) << "the heard clock stood still";
}

}  // namespace
