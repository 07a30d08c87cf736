// A source that compensates the output's latency starts that far into its clip, each time from the start.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace {

// An output that holds its sound `latency` seconds before the listener hears it and pulls nothing here.
class LateDevice final : public engine::AudioDevice {
public:
    explicit LateDevice(double latency) : latency(latency) {}
    engine::Result<void> Open(engine::AudioMixer&) override { return {}; }
    void Close() override {}
    void FrameTick(double) override {}
    [[nodiscard]] double LatencySeconds() const override { return latency; }

private:
    double latency;
};

TEST(AudioLatencyTest, ACompensatingSourceSkipsTheLatencyOnlyWhenItStartsFromTheBeginning) {
    const struct {
        bool compensate;
        float pitch;
        float expected;
    } cases[] = {{true, 1.0f, 0.02f}, {true, 1.5f, 0.03f}, {false, 1.0f, 0.0f}};
    for (const auto& [compensate, pitch, expected] : cases) {
        engine::Engine engine;
        ASSERT_TRUE(engine.GetAudio().SetDevice(std::make_unique<LateDevice>(0.02)));
        engine.Tick(0.0);
        engine::AudioSource& source = engine.GetScene().Create("Song").Add<engine::AudioSource>();
        source.SetClip(
            std::make_shared<engine::AudioClip>("Song", std::vector<float>(48000, 0.0f), 1, 48000));
        source.compensateLatency = compensate;
        source.pitch = pitch;
        source.Play();
        EXPECT_NEAR(source.PlaySeconds(), expected, 1e-3f) << "pitch " << pitch;
        source.Pause();
        source.Play();
        EXPECT_NEAR(source.PlaySeconds(), expected, 1e-3f) << "a paused clip resumes where it was";
        source.Stop();
        source.Play();
        EXPECT_NEAR(source.PlaySeconds(), expected, 1e-3f) << "a stopped clip starts over";
    }
}

}  // namespace
