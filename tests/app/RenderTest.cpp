// The game drawn off screen (--headless --render): the loading panel and a running run, checked from the
// screenshots the driver writes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/PngFile.h"
#include "engine/ui/Color.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

struct Picture {
    engine::PixelImage image;
    [[nodiscard]] glm::vec3 At(int x, int y) const {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return glm::vec3(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]) / 255.0f;
    }
    [[nodiscard]] size_t DistinctColours() const {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
            colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
        return colours.size();
    }
    // Pixels in the rectangle whose colour is `colour` lit or shaded: the same hue, not too dark.
    [[nodiscard]] int Matching(const glm::vec3& colour, glm::ivec2 min, glm::ivec2 max) const {
        int count = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                const glm::vec3 pixel = At(x, y);
                const float length = glm::length(pixel);
                if (length < 0.25f * glm::length(colour)) continue;
                if (glm::dot(pixel, colour) / (length * glm::length(colour)) > 0.985f) ++count;
            }
        }
        return count;
    }
};

Picture Load(const std::filesystem::path& path) {
    engine::Result<engine::PixelImage> read = engine::ReadPng(path);
    EXPECT_TRUE(read) << read.Error();
    return {read ? std::move(read).Value() : engine::PixelImage{}};
}

TEST(RenderTest, TheLoadingPanelAndARunningRunAreDrawn) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path loading = folder.Path() / "loading.png";
    const std::filesystem::path running = folder.Path() / "running.png";
    const testsupport::GameRun run = testsupport::RunGame(
        "step 2\nscreenshot " + loading.string() +
            "\nuntil tablesReady=true 10\ngame ready 1090\nuntil panels.GamePanel=true 30\nautoplay on\n"
            "game start\nstep 90\nscreenshot " +
            running.string() + "\n",
        "--render --screen 270x480 --set ads.fill=false --data " + (folder.Path() / "data").string());
    ASSERT_GE(run.answers.size(), 8u);
    EXPECT_EQ(run.answers[1]["width"], 270);
    EXPECT_EQ(run.answers[1]["height"], 480);

    const Picture first = Load(loading);
    ASSERT_EQ(first.image.width, 270);
    ASSERT_EQ(first.image.height, 480);
    // The first frames show the loading panel over an empty scene: not one flat colour.
    EXPECT_GE(first.DistinctColours(), 2u);
    EXPECT_GT(first.Matching(glm::vec3(1.0f), {0, 0}, {270, 480}), 270 * 480 / 20) << "its bright panel";

    const Picture second = Load(running);
    ASSERT_EQ(second.image.width, 270);
    EXPECT_GT(second.DistinctColours(), 100u) << "a lit, fogged scene has many shades";
    // The first scene's blocks start in their first colour and lie ahead on the track, just above the
    // middle (no splash advert covers the run: adverts find no fill).
    const glm::vec4 blockColour = engine::ParseColor("#FF47B8").value_or(glm::vec4(0.0f));
    EXPECT_GT(second.Matching(glm::vec3(blockColour), {90, 135}, {180, 166}), 15)
        << "blocks in their colour where the track runs ahead";
    EXPECT_LT(second.Matching(glm::vec3(blockColour), {0, 0}, {270, 100}), 12)
        << "the sky keeps out of the blocks' colour";
}

TEST(RenderTest, AScreenshotNeedsSomethingThatDraws) {
    const testsupport::ScratchFolder folder;
    const testsupport::GameRun run =
        testsupport::RunGame("screenshot " + (folder.Path() / "a.png").string() + "\n");
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["ok"], false);
    EXPECT_EQ(run.answers[0]["error"], "screenshot needs a window or --headless --render");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "a.png"));
}

}  // namespace
