/*
 * Checks that a start of the ad SDK is answered through its callback in a later frame tick, and
 * that delayed notices follow real time. The start test runs a table of setups, each changing one
 * thing in a valid setup, and compares the callback's answer with the host's own state. The notice
 * test stops game time and posts to the host directly.
 */
#include "sdk/ads/AdsHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "AdsFixture.h"

namespace {

using adstest::AdsFixture;

class AdsHostTest : public AdsFixture {};

// Each case has an engine of its own, so that each starts a fresh SDK.
TEST(AdsHostStartTest, StartAnswersInALaterFrameTickAndSaysWhyItFailed) {
    const struct {
        const char* name;
        std::function<void(sdk::ads::SetupOptions&)> change;
        bool simulatedStart;
        bool setUp;
        // The text "started" also marks the one row that should succeed; any other text is the
        // reason expected with a failure.
        std::string message;
    } cases[] = {
        {"valid", [](auto&) {}, true, true, "started"},
        {"never set up", [](auto&) {}, true, false, "the ad SDK was started before it was set up"},
        {"app id with a letter", [](auto& o) { o.appId = "12a4567"; }, true, true,
         "the app id is not a decimal number"},
        {"local configuration not JSON", [](auto& o) { o.mediation.localConfiguration = "cipher"; }, true,
         true, "the local mediation configuration is not an enciphered configuration"},
        {"message not Base64",
         [](auto& o) { o.mediation.localConfiguration = R"({"cipherVersion": 1, "message": "a!b="})"; }, true,
         true, "the local mediation configuration is not an enciphered configuration"},
        {"no cipher version", [](auto& o) { o.mediation.localConfiguration = R"({"message": "AAAA"})"; },
         true, true, "the local mediation configuration is not an enciphered configuration"},
        {"refused by the simulation", [](auto&) {}, false, true, "the ad SDK refused to start (simulated)"},
    };
    for (const auto& each : cases) {
        engine::Engine fresh;
        fresh.GetSettings().Set("ads.sdkStart", each.simulatedStart);
        // A row without setup skips Initialise altogether, so its change function is not called
        // and Start meets an SDK with no options.
        if (each.setUp) {
            sdk::ads::SetupOptions options = adstest::ValidSetup();
            each.change(options);
            sdk::ads::Initialise(options);
        }
        // Optional, so that "no answer yet" can be told from "answered with a failure".
        std::optional<std::pair<bool, std::string>> answer;
        sdk::ads::Start(
            [&answer](bool success, const std::string& message) { answer.emplace(success, message); });
        EXPECT_FALSE(answer) << each.name << ": never inside the call";
        fresh.Tick(1.0 / 90.0);
        ASSERT_TRUE(answer) << each.name;
        EXPECT_EQ(answer->first, each.message == "started") << each.name;
        EXPECT_EQ(answer->second, each.message) << each.name;
        EXPECT_EQ(sdk::ads::AdsHost::Acquire().IsStarted(), answer->first) << each.name;
    }
}

TEST_F(AdsHostTest, NoticesWaitForRealTimeEvenWhileGameTimeStandsStill) {
    StartSdk();
    engine.GetClock().SetTimeScale(0.0f);
    bool heard = false;
    Host().Post(0.5f, [&heard] { heard = true; });
    // The two waits straddle the half second: nothing at 0.4 s, heard by 0.6 s. A delay counted in
    // game time would never end here, because the time scale is zero.
    TickSeconds(0.4f);
    EXPECT_FALSE(heard);
    TickSeconds(0.2f);
    EXPECT_TRUE(heard);
}

}  // namespace
