/*
 * Exercises the GameTools calls that leave files in the persistent data folder: sound samples as
 * raw bytes and screen regions as PNG pictures. The fixture points the engine at a scratch folder,
 * so the tests can list what was written. A capture is a task: starting it writes nothing, and the
 * picture or the logged error is there after the next Tick. Tests that need a known file name pass
 * in a clock function with a fixed time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/sdl/Desktop.h"
#include "engine/render/PngFile.h"
#include "src/core/GameTools.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

using lumatrek::GameTools;

class GameToolsCaptureTest : public ::testing::Test {
protected:
    GameToolsCaptureTest() { engine.App().SetPersistentDataPath(folder.Path()); }
    [[nodiscard]] std::vector<std::filesystem::path> Pictures() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().extension() == ".png") found.push_back(entry.path());
        return found;
    }
    // Declared before engine, so the folder is built first and destroyed last, after the engine
    // that uses its path.
    testsupport::ScratchFolder folder;
    engine::Engine engine;
};

TEST_F(GameToolsCaptureTest, AudioClipsBecomeLittleEndianSixteenBitSamples) {
    const struct {
        std::vector<float> samples;
        int channels;
        // Samples scale by 32767, drop the fraction and go out low byte first: 0.5 gives 16383, or
        // 0x3FFF, stored as FF 3F, and -1 gives -32767, or 0x8001, stored as 01 80. A sample of 2
        // gives 65534, kept as 0xFFFE.
        std::vector<unsigned char> bytes;
    } cases[] = {
        {{0.0f, 0.5f, -1.0f}, 1, {0x00, 0x00, 0xFF, 0x3F, 0x01, 0x80}},
        // Two frames of stereo: the first two interleaved values.
        {{0.25f, -0.25f, 1.0f, 1.0f}, 2, {0xFF, 0x1F, 0x01, 0xE0}},
        // Out of range wraps; not a number is silence.
        {{2.0f, std::nanf("")}, 1, {0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& [samples, channels, bytes] : cases) {
        // Each clip lands in the same 1.bytes, so a save must replace the old contents: the second
        // case writes four bytes after six, and a leftover tail would fail it.
        GameTools::SaveAudioClip(engine::AudioClip("Clip", samples, channels, 48000));
        std::ifstream in(folder.Path() / "1.bytes", std::ios::binary);
        const std::vector<unsigned char> written{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(written, bytes) << samples.size() << " samples, " << channels << " channels";
    }
}

// Fixed local times a second apart, so that the naming does not hang on when the test runs.
std::time_t LocalMoment(int second) {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    // Months count from 0 here, so this one shows as 01 in the file name.
    local.tm_mon = 0;
    local.tm_mday = 3;
    local.tm_hour = 16;
    local.tm_min = 47;
    local.tm_sec = second;
    // Lets mktime work out whether daylight saving applies; a forced value could shift the hour in
    // the name.
    local.tm_isdst = -1;
    return std::mktime(&local);
}
std::time_t FirstSecond() {
    return LocalMoment(9);
}
std::time_t NextSecond() {
    return LocalMoment(10);
}

TEST_F(GameToolsCaptureTest, AScreenRegionBecomesAPictureNamedAfterTheSecond) {
    engine::DesktopOptions options;
    options.window = {200, 100, true, "capture"};
    engine::Result<std::unique_ptr<engine::Desktop>> desktop = engine::Desktop::Open(engine, options);
    ASSERT_TRUE(desktop) << desktop.Error();
    // Two opposite corners, not a corner and a size: 50 to 150 by 25 to 75 is the 100 by 50
    // picture read back below.
    const engine::Rect region{{50.0f, 25.0f}, {150.0f, 75.0f}};
    engine.Tasks().Start(GameTools::CaptureScreen(region, &FirstSecond));
    engine.Tasks().Start(GameTools::CaptureScreen(region, &FirstSecond));
    EXPECT_TRUE(Pictures().empty()) << "the capture waits for the end of the frame";
    engine.Tick(1.0 / 90.0);
    const std::vector<std::filesystem::path> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u) << "two captures in one second write one file";
    EXPECT_EQ(pictures[0].filename().string(), "2027_01_03_16_47_09.png");
    const engine::Result<engine::PixelImage> read = engine::ReadPng(pictures[0]);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().width, 100);
    EXPECT_EQ(read.Value().height, 50);

    engine.Tasks().Start(GameTools::CaptureScreen(region, &NextSecond));
    engine.Tick(1.0 / 90.0);
    EXPECT_EQ(Pictures().size(), 2u) << "the next second writes a picture of its own";
}

TEST_F(GameToolsCaptureTest, WithoutAScreenOrOutsideItNothingIsWritten) {
    const testsupport::LogCapture capture(engine.GetLog());
    // No desktop has been opened yet, so the capture ends in an error instead of a picture.
    engine.Tasks().Start(GameTools::CaptureScreen({{0.0f, 0.0f}, {100.0f, 50.0f}}));
    engine.Tick(1.0 / 90.0);
    EXPECT_TRUE(Pictures().empty());
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_EQ(
        capture.errors[0],
        "the screen cannot be captured: nothing is drawn here (headless), so there is no screen to read");

    engine::DesktopOptions options;
    options.window = {64, 64, true, "capture"};
    engine::Result<std::unique_ptr<engine::Desktop>> desktop = engine::Desktop::Open(engine, options);
    ASSERT_TRUE(desktop) << desktop.Error();
    // Starts inside the 64 by 64 window but reaches 132 by 82, and is refused whole rather than
    // clipped to the visible part.
    engine.Tasks().Start(GameTools::CaptureScreen({{32.0f, 32.0f}, {132.0f, 82.0f}}));
    engine.Tick(1.0 / 90.0);
    EXPECT_TRUE(Pictures().empty());
    ASSERT_EQ(capture.errors.size(), 2u);
    EXPECT_EQ(capture.errors[1],
              "the screen cannot be captured: the rectangle 100x50 at 32,32 is not inside the screen");
}

}  // namespace
