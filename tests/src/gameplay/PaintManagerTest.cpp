/*
 * Paints on a 200 x 100 picture through simulated pointer and key input, then reads single pixels
 * back to see where the brush went. Input reaches the painter when the engine ticks, except in one
 * test that calls the mouse handlers directly. The painter is a shared service, so brush, colour
 * and picture are set anew before each test, and a test that changes anything else has to put it
 * back.
 */
#include "src/core/GameRoot.h"
#include "src/gameplay/PaintManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/PngFile.h"
#include "src/core/MonoUpdateManager.h"
#include "support/ScratchFolder.h"

namespace {

using lumatrek::PaintManager;

constexpr int pictureWidth = 200;
constexpr int pictureHeight = 100;

class PaintManagerTest : public ::testing::Test {
protected:
    PaintManagerTest() {
        // The screen and the picture have the same size, so pointer coordinates can be used
        // directly as pixel coordinates below.
        engine.App().SetScreen({pictureWidth, pictureHeight});
        engine.App().SetPersistentDataPath(folder.Path());
        engine.GetLog().SetPrinting(false);
        // The service outlives each test's engine: give it this engine's dispatcher and a clean picture.
        paint.SetPainting(false);
        paint.texRender = std::make_unique<engine::RenderTexture>(pictureWidth, pictureHeight);
        paint.Clear(*paint.texRender);
        paint.brushColorType = PaintManager::BrushColor::black;
        paint.brushScale = 0.5f;
        paint.SetPainting(true);
    }
    // The body runs before the members are destroyed, so painting is switched off while the engine
    // still exists.
    ~PaintManagerTest() override {
        engine.Pointer().Release();
        paint.SetPainting(false);
    }
    void Tick() { engine.Tick(1.0 / 90.0); }
    // Pixels lie row by row with four bytes each. Pixel (150, 60) in a picture 200 wide starts at
    // byte (60 * 200 + 150) * 4 = 48600. The coordinates are not checked and must lie inside the
    // image.
    [[nodiscard]] static glm::ivec4 At(const engine::PixelImage& image, int x, int y) {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
    }
    [[nodiscard]] glm::ivec4 Painted(int x, int y) const { return At(paint.texRender->Pixels(), x, y); }
    // Lists the pixels whose alpha is not zero, row by row from y = 0. Expected lists must use the
    // same order, since vectors are compared element by element.
    [[nodiscard]] std::vector<glm::ivec2> PaintedPixels() const {
        std::vector<glm::ivec2> found;
        for (int y = 0; y < pictureHeight; ++y)
            for (int x = 0; x < pictureWidth; ++x)
                if (Painted(x, y).a != 0) found.emplace_back(x, y);
        return found;
    }

    // Declared first and so destroyed last, after the engine that was given its path.
    testsupport::ScratchFolder folder;
    lumatrek::GameRoot root;
    engine::Engine engine;
    PaintManager& paint = PaintManager::Instance();
};

TEST_F(PaintManagerTest, AHeldFingerPaintsAStrokeAlongItsWayAndALiftEndsIt) {
    const glm::ivec4 black(0, 0, 0, 255);
    engine.Pointer().Press({50.0f, 40.0f});
    Tick();
    engine.Pointer().Move({150.0f, 60.0f});
    Tick();
    engine.Pointer().Release();
    Tick();
    EXPECT_EQ(Painted(50, 40), black);
    EXPECT_EQ(Painted(150, 60), black);
    // (100, 50) is the middle of the way from (50, 40) to (150, 60), about 51 pixels from either
    // end and far beyond the brush's radius of 16.
    EXPECT_EQ(Painted(100, 50), black) << "the gap between two frames is filled";
    EXPECT_EQ(Painted(50, 90).a, 0);
    // The brush is a disc of 64 pixels at half size: nothing 20 pixels from the stroke's start.
    EXPECT_EQ(Painted(30, 40).a, 0);

    // A new stroke after the lift starts on its own.
    engine.Pointer().Press({50.0f, 80.0f});
    Tick();
    engine.Pointer().Release();
    Tick();
    EXPECT_EQ(Painted(50, 80), black);
    // (100, 70) lies halfway between the old end (150, 60) and the new start (50, 80), so a
    // joining line would have to cross it.
    EXPECT_EQ(Painted(100, 70).a, 0) << "no line from the end of the last stroke";
}

TEST_F(PaintManagerTest, AMoveOfTenAndAHalfPixelsStampsAtTheEndAndTenPointsFromTheStart) {
    engine::PixelImage square{2, 2, std::vector<uint8_t>(16, 255)};
    // The brush texture is not reset by the fixture, so it is kept here and restored at the end
    // for the tests that follow.
    const auto saved = paint.brushTypeTexture;
    paint.brushTypeTexture = engine::Texture::Make("Square", square).Value();
    paint.brushScale = 1.0f;
    paint.OnMouseMove({100.0f, 50.0f, 0.0f});
    // A 2 x 2 stamp centred on the corner of pixel (100, 50): one stamp, no filling.
    EXPECT_EQ(PaintedPixels(), (std::vector<glm::ivec2>{{99, 49}, {100, 49}, {99, 50}, {100, 50}}));
    paint.OnMouseMove({110.5f, 50.0f, 0.0f});
    std::vector<glm::ivec2> expected;
    // A stamp at x covers the pixels x - 1 and x, so stamps from 100 to 110 cover 99 to 110. Rows
    // are the outer loop, to match the order of PaintedPixels.
    for (int y = 49; y <= 50; ++y)
        for (int x = 99; x <= 110; ++x) expected.emplace_back(x, y);
    EXPECT_EQ(PaintedPixels(), expected) << "stamps at 100 .. 109 and at 110";
    // Ends the stroke, so that no later movement is joined to this one.
    paint.OnMouseUp();
    paint.brushTypeTexture = saved;
}

TEST_F(PaintManagerTest, TheSpaceKeySavesThePictureAsAPngOfTheScreenSize) {
    paint.brushColorType = PaintManager::BrushColor::yellow;
    engine.Pointer().Press({120.0f, 30.0f});
    Tick();
    engine.Pointer().Release();
    engine.Keys().Press("Space");
    Tick();
    const engine::Result<engine::PixelImage> read = engine::ReadPng(folder.Path() / "1.png");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().width, pictureWidth);
    EXPECT_EQ(read.Value().height, pictureHeight);
    EXPECT_EQ(At(read.Value(), 120, 30), glm::ivec4(255, 235, 4, 255));
    EXPECT_EQ(At(read.Value(), 10, 90), glm::ivec4(0)) << "unpainted is transparent";

    // A later save replaces the picture.
    engine.Keys().Release("Space");
    // With an empty picture the second file must differ from the first, so a save that left the
    // old file in place would be noticed.
    paint.Clear(*paint.texRender);
    engine.Keys().Press("Space");
    Tick();
    const engine::Result<engine::PixelImage> again = engine::ReadPng(folder.Path() / "1.png");
    ASSERT_TRUE(again) << again.Error();
    EXPECT_EQ(At(again.Value(), 120, 30), glm::ivec4(0));
}

TEST_F(PaintManagerTest, SwitchedOffItNeitherPaintsNorSaves) {
    paint.SetPainting(false);
    engine.Pointer().Press({50.0f, 50.0f});
    Tick();
    engine.Pointer().Move({150.0f, 50.0f});
    // The finger has moved and the key is down while painting is off. Neither may have an effect,
    // now or as a stroke made up for later.
    engine.Keys().Press("Space");
    Tick();
    EXPECT_TRUE(PaintedPixels().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "1.png"));
    paint.SetPainting(true);
    Tick();
    EXPECT_EQ(Painted(150, 50).a, 255) << "on again, the held finger paints";
    // (100, 50) is the middle between the press at x = 50 and the present place at x = 150, where
    // a joining stroke would pass.
    EXPECT_EQ(Painted(100, 50).a, 0) << "and no stroke joins it to where it was before";
}

}  // namespace
