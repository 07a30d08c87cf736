/*
 * Checks how the store simulation takes values from text and reads them back from the engine
 * settings. The table test sends each text through SetSimulationValue and then Simulation::Read,
 * comparing the result as JSON. The second test writes bad settings directly, so that Read has to
 * log them and use its defaults.
 */
#include "sdk/store/Simulation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "support/LogCapture.h"

namespace {

TEST(StoreSimulationTest, ValuesAreSetFromTextOrRefusedWithoutChangingAnything) {
    const struct {
        const char* key;
        const char* text;
        // Empty when the text should be accepted, otherwise the full message expected.
        const char* error;
    } cases[] = {
        {"presetAccount", "false", ""},
        {"accountQueryFails", "false", ""},
        {"loginOverlay", "false", ""},
        {"loginOutcome", "cancelled", ""},
        {"complianceCode", "1050", ""},
        {"answerDelaySeconds", "0.25", ""},
        {"presetAccount", "yes", "presetAccount must be true or false, not \"yes\""},
        {"loginOutcome", "maybe", "loginOutcome must be success, cancelled or error, not \"maybe\""},
        {"complianceCode", "5.5", "complianceCode must be a whole number, not \"5.5\""},
        {"complianceCode", "-1", "complianceCode must be a whole number, not \"-1\""},
        {"answerDelaySeconds", "-2", "answerDelaySeconds must be a number of seconds, not \"-2\""},
        {"clientToken", "x",
         "unknown store setting \"clientToken\" (known: presetAccount, accountQueryFails, loginOverlay, "
         "loginOutcome, complianceCode, answerDelaySeconds)"},
    };
    for (const auto& each : cases) {
        engine::Settings settings;
        const engine::Result<void> set = sdk::store::SetSimulationValue(settings, each.key, each.text);
        engine::Log log;
        const nlohmann::json read = sdk::store::Simulation::Read(settings, log).ToJson();
        if (std::string(each.error).empty()) {
            ASSERT_TRUE(set) << each.key << ": " << set.Error();
            // The text is parsed as JSON so that both sides are printed the same way. A string
            // value needs quotes first: cancelled becomes "cancelled", while 1050, 0.25 and false
            // parse as they stand.
            EXPECT_EQ(read[each.key].dump(),
                      nlohmann::json::parse(read[each.key].is_string() ? "\"" + std::string(each.text) + "\""
                                                                       : std::string(each.text))
                          .dump())
                << each.key;
        } else {
            ASSERT_FALSE(set) << each.key;
            EXPECT_EQ(set.Error(), each.error);
            // The settings started empty, so reading back plain defaults shows that the refused
            // text was not stored.
            EXPECT_EQ(read, sdk::store::Simulation().ToJson()) << "nothing changed";
        }
    }
}

TEST(StoreSimulationTest, AMalformedSettingIsLoggedAndItsDefaultUsed) {
    engine::Settings settings;
    settings.Set("store.loginOutcome", "later");
    settings.Set("store.answerDelaySeconds", -1.0f);
    engine::Log log;
    // The capture has to be in place before Read, which does the logging.
    const testsupport::LogCapture capture(log);
    const sdk::store::Simulation simulation = sdk::store::Simulation::Read(settings, log);
    EXPECT_EQ(simulation.loginOutcome, sdk::store::LoginOutcome::Success);
    // The defaults are written out here, so changing one in Simulation means changing this test as
    // well.
    EXPECT_EQ(simulation.answerDelaySeconds, 0.3f);
    // The delay's error comes first although the outcome was set first, because the order follows
    // Read's checks.
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{
                  "the store setting is negative, using its default: store.answerDelaySeconds",
                  "the login outcome is not one of success, cancelled, error: later"}));
}

}  // namespace
