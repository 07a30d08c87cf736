/*
 * Sends start and cancel requests on a platform that does not report itself as Android, with the
 * user's vibrate setting at 1 and at 0, and expects no log line from either round.
 */
#include "src/core/VibrateTools.h"

#include <gtest/gtest.h>

#include "src/save/UserDataManager.h"
#include "support/GameFixture.h"

namespace {

class VibrateToolsTest : public testsupport::GameFixture {};

TEST_F(VibrateToolsTest, WithoutAVibratorEveryRequestIsIgnoredWhateverTheSwitch) {
    EXPECT_FALSE(engine.App().IsAndroid());
    lumatrek::VibrateTools& vibrator = lumatrek::VibrateTools::Instance();
    capture.Clear();
    for (const int32_t vibrate : {1, 0}) {
        lumatrek::UserDataManager::Instance().UpdateVibrate(vibrate);
        vibrator.StartVibrate(20);
        vibrator.StartVibrate(30);
        vibrator.Cancel();
    }
    vibrator.Cancel();
    EXPECT_TRUE(capture.lines.empty());
    lumatrek::UserDataManager::Instance().Dispose();
}

}  // namespace
