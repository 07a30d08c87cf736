// The desktop's keys in the running game, tapped by the driver: F1 brings up the frame-rate overlay, F2
// starts finger painting and Space saves the painting; P pauses a run and M mutes.
#include <gtest/gtest.h>

#include <filesystem>

#include <glm/glm.hpp>

#include "engine/render/PngFile.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

glm::ivec4 PixelAt(const engine::PixelImage& image, int x, int y) {
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

TEST(KeyCommandsTest, TheOverlayAndThePainterAnswerTheirKeys) {
    const testsupport::ScratchFolder folder;
    const testsupport::GameRun run = testsupport::RunGame(
        "key F1\nstep 60\ntext FPS\nkey F2\npress 300 400\nstep 1\nmove 500 400\nstep 1\nrelease\n"
        "key Space\nstep 1\nkey\n",
        "--data " + (folder.Path() / "data").string());
    ASSERT_EQ(run.answers.size(), 12u);
    EXPECT_EQ(run.answers[0]["key"], "F1");
    const nlohmann::json& label = run.answers[2];
    EXPECT_EQ(label["path"], "FPS/FPSCanvas/Label");
    EXPECT_EQ(label["text"], "FPS:90.00") << "fixed ticks of 1/90 s, counted over half a second";
    EXPECT_EQ(label["visible"], true);
    EXPECT_EQ(run.answers[11]["ok"], false) << "a key needs its name";
    EXPECT_NE(run.exitCode, 0);

    const engine::Result<engine::PixelImage> picture = engine::ReadPng(folder.Path() / "data" / "1.png");
    ASSERT_TRUE(picture) << picture.Error();
    EXPECT_EQ(picture.Value().width, 1080);
    EXPECT_EQ(picture.Value().height, 1920);
    for (const int x : {300, 400, 500})
        EXPECT_EQ(PixelAt(picture.Value(), x, 400), glm::ivec4(0, 0, 0, 255)) << x;
    EXPECT_EQ(PixelAt(picture.Value(), 300, 1000).a, 0);
}

TEST(KeyCommandsTest, PPausesARunAndMMutes) {
    const testsupport::ScratchFolder folder;
    // Signed in at the store, the loading screen leads by itself into the first run.
    const testsupport::GameRun run = testsupport::RunGame(
        "store presetAccount=true\nuntil panels.GamePanel=true 30\ngame start\nstep 30\nkey P\nstep "
        "2\nstate\n"
        "key M\nstep 2\nlog\n",
        "--data " + (folder.Path() / "data").string() + " --set ads.fill=false");
    ASSERT_EQ(run.answers.size(), 10u);
    EXPECT_EQ(run.answers[6]["GameState"], "GamePause") << run.answers[6].dump();
    EXPECT_NE(run.answers[9].dump().find("the sound is muted"), std::string::npos);
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
