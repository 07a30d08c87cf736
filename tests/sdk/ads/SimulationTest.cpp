/*
 * Checks how the advert simulation's values pass from text into the engine settings and back out.
 * SetSimulationValue checks a text before storing it, and Simulation::Read checks again what it
 * finds, since settings can also be set directly. The first refuses a bad value with a reason; the
 * second logs it and falls back to the default.
 */
#include "sdk/ads/Simulation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "support/LogCapture.h"

namespace {

using sdk::ads::Outcome;
using sdk::ads::SetSimulationValue;
using sdk::ads::Simulation;

TEST(SimulationTest, TheDriverSetsEachKindOfValueAndItIsReadBack) {
    engine::Settings settings;
    engine::Log log;
    // Keys are given without the "ads." prefix under which the settings hold them.
    ASSERT_TRUE(SetSimulationValue(settings, "fill", "false"));
    ASSERT_TRUE(SetSimulationValue(settings, "sdkStart", "false"));
    ASSERT_TRUE(SetSimulationValue(settings, "outcome", "closeEarly"));
    ASSERT_TRUE(SetSimulationValue(settings, "loadDelaySeconds", "2.5"));
    // Zero seconds is allowed; a negative number is refused.
    ASSERT_TRUE(SetSimulationValue(settings, "videoSeconds", "0"));

    const Simulation read = Simulation::Read(settings, log);
    EXPECT_FALSE(read.fill);
    EXPECT_FALSE(read.sdkStart);
    EXPECT_EQ(read.outcome, Outcome::CloseEarly);
    EXPECT_FLOAT_EQ(read.loadDelaySeconds, 2.5f);
    EXPECT_FLOAT_EQ(read.videoSeconds, 0.0f);
    EXPECT_EQ(read.ToJson()["outcome"], "closeEarly");
}

TEST(SimulationTest, ABadKeyOrValueIsRefusedWithItsReasonAndChangesNothing) {
    const struct {
        const char* key;
        const char* text;
        const char* error;
    } cases[] = {
        {"fil", "true", "unknown advert setting \"fil\""},
        {"fill", "yes", "fill must be true or false, not \"yes\""},
        {"outcome", "Reward", "outcome must be reward, closeEarly or error, not \"Reward\""},
        {"videoSeconds", "-1", "videoSeconds must be a number of seconds, not \"-1\""},
        {"loadDelaySeconds", "1s", "loadDelaySeconds must be a number of seconds, not \"1s\""},
    };
    for (const auto& each : cases) {
        engine::Settings settings;
        const engine::Result<void> set = SetSimulationValue(settings, each.key, each.text);
        EXPECT_FALSE(set) << each.key;
        // Compared by its beginning, so a message may go on after the expected text.
        EXPECT_TRUE(set.Error().starts_with(each.error)) << set.Error();
        EXPECT_FALSE(settings.Has(std::string("ads.") + each.key)) << each.key;
    }
}

TEST(SimulationTest, AMalformedSettingIsLoggedAndItsDefaultUsed) {
    engine::Settings settings;
    engine::Log log;
    testsupport::LogCapture capture(log);
    // Set directly, past the checks of SetSimulationValue, so that Read is what meets the bad
    // values.
    settings.Set("ads.outcome", "sometimes");
    settings.Set("ads.videoSeconds", -3);

    const Simulation read = Simulation::Read(settings, log);
    EXPECT_EQ(read.outcome, Simulation().outcome);
    EXPECT_FLOAT_EQ(read.videoSeconds, Simulation().videoSeconds);
    // The negative number is logged first although the outcome was set first: the order is that of
    // Read's checks, not of the settings.
    EXPECT_EQ(capture.errors, (std::vector<std::string>{
                                  "the advert setting is negative, using its default: ads.videoSeconds",
                                  "the advert outcome is not one of reward, closeEarly, error: sometimes"}));
}

}  // namespace
