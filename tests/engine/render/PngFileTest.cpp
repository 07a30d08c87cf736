/*
 * Round-trips pictures through WritePng and ReadPng using real files in a scratch folder. One test
 * writes a small picture and compares what is read back; the other hands the writer input it must
 * refuse, then checks the error text and the disk. The fixture makes the folder before a test body
 * runs and removes it with its contents afterwards.
 */
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PngFileTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    PngFileTest() : folder(std::filesystem::temp_directory_path() / ("png-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
    }
    ~PngFileTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(PngFileTest, APictureComesBackAsItWasWritten) {
    engine::PixelImage image{3, 2, {}};
    // Fills 24 bytes with 0, 10, ... 230, all different and all within uint8_t, so swapped
    // channels or rows would show up in the comparison.
    for (int i = 0; i < 3 * 2 * 4; ++i) image.rgba.push_back(static_cast<uint8_t>(i * 10));
    ASSERT_TRUE(engine::WritePng(folder / "a.png", image));
    const engine::Result<engine::PixelImage> read = engine::ReadPng(folder / "a.png");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().width, 3);
    EXPECT_EQ(read.Value().height, 2);
    EXPECT_EQ(read.Value().rgba, image.rgba);
}

TEST_F(PngFileTest, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    const engine::PixelImage good{1, 1, {1, 2, 3, 4}};
    const struct {
        const char* name;
        std::filesystem::path path;
        engine::PixelImage image;
    } cases[] = {
        {"missing folder", folder / "missing" / "a.png", good},
        {"no pixels", folder / "b.png", engine::PixelImage{}},
        {"too few bytes", folder / "c.png", engine::PixelImage{2, 2, {1, 2, 3, 4}}},
    };
    // The first path lies in a folder that is never created, the second picture is empty, and the
    // third claims 2 x 2 pixels, which needs 16 bytes, but holds 4.
    for (const auto& [name, path, image] : cases) {
        const engine::Result<void> written = engine::WritePng(path, image);
        EXPECT_FALSE(written) << name;
        EXPECT_NE(written.Error().find(path.string()), std::string::npos) << written.Error();
        EXPECT_FALSE(std::filesystem::exists(path)) << name;
    }
    EXPECT_FALSE(engine::ReadPng(folder / "none.png"));
}

}  // namespace
