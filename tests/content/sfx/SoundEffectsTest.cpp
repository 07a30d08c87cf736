// The synthesised sound effects: every name the game plays decodes through the engine from the built
// resources, stays well under full scale, sounds like its role (low thud, bright hits), and renders to the
// same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/sfx/SoundEffects.h"
#include "content/sfx/WavWriter.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace sfx {
namespace {

const std::filesystem::path kResources = std::filesystem::path(LUMATREK_BUILD_DIR) / "data/Resources";
const std::set<std::string> kGameSounds = {"Click_002", "Shoot2", "Star_001", "Bomb",  "Coin_001",
                                           "coin",      "star_1", "star_2",   "star_3"};

struct Measure {
    float peak = 0.0f;
    // Zero crossings per second of the first channel: a rough brightness.
    double crossings = 0.0;
};

// Peak covers the samples of all channels, while crossings follow the first channel. A pure 100 Hz
// tone changes sign twice per cycle and so measures about 200.
Measure MeasureClip(const engine::AudioClip& clip) {
    Measure measure;
    const std::vector<float>& samples = clip.Samples();
    for (const float sample : samples) measure.peak = std::max(measure.peak, std::abs(sample));
    const size_t channels = static_cast<size_t>(clip.Channels());
    int crossings = 0;
    // Starts one frame in so that i - channels stays inside the buffer, and steps a whole frame so
    // that a sample is compared with its predecessor on the same channel.
    for (size_t i = channels; i < samples.size(); i += channels)
        crossings += (samples[i - channels] < 0) != (samples[i] < 0);
    // Dividing by the length lets clips of different durations be compared.
    measure.crossings = crossings / clip.LengthSeconds();
    return measure;
}

class SoundEffectsTest : public ::testing::Test {
protected:
    SoundEffectsTest() { engine.GetResources().SetRoot(kResources); }

    // A clip that fails to load is reported here and returns a zero measure, so callers can go on
    // to the next name.
    Measure Load(const std::string& name) {
        const engine::Result<std::shared_ptr<engine::AudioClip>> clip =
            engine.GetAudio().LoadClip("Audio/" + name);
        EXPECT_TRUE(clip.Ok()) << name << ": " << clip.Error();
        if (!clip.Ok()) return {};
        EXPECT_GT(clip.Value()->LengthSeconds(), 0.03) << name;
        EXPECT_LT(clip.Value()->LengthSeconds(), 1.5) << name;
        return MeasureClip(*clip.Value());
    }

    // Declared before the capture, whose initialiser takes this engine's log.
    engine::Engine engine;
    testsupport::LogCapture capture{engine.GetLog()};
};

TEST_F(SoundEffectsTest, EveryGameSoundDecodesAndPeaksUnderTheMusic) {
    std::set<std::string> made;
    for (const SoundEffect& effect : SoundEffects()) made.emplace(effect.name);
    // Comparing whole sets catches an effect the game does not play as well as a name that has no
    // effect.
    EXPECT_EQ(made, kGameSounds);
    for (const std::string& name : kGameSounds) {
        const Measure measure = Load(name);
        EXPECT_LT(measure.peak, 0.6f) << name;
        EXPECT_GT(measure.peak, 0.2f) << name << " is all but silent";
    }
}

TEST_F(SoundEffectsTest, TheMissIsLowAndTheRewardsAreBright) {
    // The miss is the yardstick: at 300 crossings per second, a reward would need more than 1200
    // to pass.
    const double miss = Load("Star_001").crossings;
    for (const char* bright : {"Shoot2", "Coin_001", "coin", "star_1"}) {
        EXPECT_GT(Load(bright).crossings, 4.0 * miss) << bright;
    }
}

TEST_F(SoundEffectsTest, RendersAreTheBytesTheBuildWrote) {
    for (const SoundEffect& effect : SoundEffects()) {
        // Rendering twice in one process exposes state carried over from one render to the next;
        // the file comparison below then covers the separate run made by the build.
        const engine::Result<std::string> once = EncodeWav(RenderEffect(effect));
        ASSERT_TRUE(once.Ok()) << once.Error();
        const engine::Result<std::string> again = EncodeWav(RenderEffect(effect));
        ASSERT_TRUE(again.Ok()) << again.Error();
        EXPECT_TRUE(once.Value() == again.Value()) << effect.name;
        // Binary mode keeps the bytes unconverted. A missing file leaves the stream empty, which
        // fails the comparison.
        std::ifstream built(kResources / "Audio" / (std::string(effect.name) + ".wav"), std::ios::binary);
        std::stringstream bytes;
        bytes << built.rdbuf();
        EXPECT_TRUE(bytes.str() == once.Value()) << effect.name;
    }
}

}  // namespace
}  // namespace sfx
