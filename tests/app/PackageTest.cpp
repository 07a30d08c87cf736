// The game as a player installs it: `cmake --install` into a prefix and the Debian package `cpack` makes
// from the same built tree, each run from another working folder on the desktop's own folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

const std::string buildFolder = LUMATREK_BUILD_DIR;

// Runs `program` with `arguments` from an empty folder of `home`, its config, state and data folders in
// `home` too; standard error is kept with the output.
testsupport::CommandRun RunInstalled(const std::filesystem::path& program, const std::filesystem::path& home,
                                     const std::string& arguments) {
    std::filesystem::create_directories(home / "elsewhere");
    return testsupport::RunCommand(
        "cd " + (home / "elsewhere").string() + " && XDG_CONFIG_HOME=" + (home / "config").string() +
        " XDG_STATE_HOME=" + (home / "state").string() + " XDG_DATA_HOME=" + (home / "share").string() + " " +
        program.string() + " " + arguments + " 2>&1");
}

TEST(PackageTest, TheInstalledGameFindsItsDataAndKeepsThePlayersFilesApart) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path prefix = folder.Path() / "prefix";
    const testsupport::CommandRun installed =
        testsupport::RunCommand("cmake --install " + buildFolder + " --prefix " + prefix.string() + " 2>&1");
    ASSERT_EQ(installed.exitCode, 0) << installed.output;
    for (const char* file : {"bin/lumatrek", "bin/lumatrek-tables", "share/lumatrek/settings.jsonc",
                             "share/lumatrek/Resources/Atlas/Common.png",
                             "share/applications/lumatrek.desktop", "share/metainfo/lumatrek.metainfo.xml",
                             "share/man/man6/lumatrek.6", "share/icons/hicolor/scalable/apps/lumatrek.svg",
                             "share/icons/hicolor/256x256/apps/lumatrek.png"}) {
        EXPECT_TRUE(std::filesystem::exists(prefix / file)) << file;
    }
    const std::filesystem::path game = prefix / "bin/lumatrek";
    EXPECT_EQ(RunInstalled(game, folder.Path(), "--version").output, "lumatrek 0.1.0\n");

    // The player's settings lie over the shipped ones; what they cannot use is named and passed over.
    std::filesystem::create_directories(folder.Path() / "config/lumatrek");
    std::ofstream(folder.Path() / "config/lumatrek/settings.jsonc")
        << "// changed by the player\n{\"engine\": {\"fps\": 30}, \"unheardOf\": 1, \"demo\": {\"seconds\": "
           "-3}}\n";
    const testsupport::CommandRun played = RunInstalled(game, folder.Path(), "--headless --seconds 1");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("ran 30 frame ticks"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("there is no setting unheardOf"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("demo.seconds takes"), std::string::npos) << played.output;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "share/lumatrek/store"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "elsewhere"))
        << "nothing lands in the working folder";

    // Each start begins a fresh log and keeps the three before it.
    const std::filesystem::path log = folder.Path() / "state/lumatrek/lumatrek.log";
    std::ifstream first(log);
    const std::string firstLine((std::istreambuf_iterator<char>(first)), {});
    EXPECT_NE(firstLine.find("ran 30 frame ticks"), std::string::npos) << firstLine;
    for (int start = 0; start < 4; ++start) {
        EXPECT_EQ(RunInstalled(game, folder.Path(), "--headless --seconds 0").exitCode, 0);
    }
    for (const char* kept : {"", ".1", ".2", ".3"}) {
        EXPECT_TRUE(std::filesystem::exists(log.string() + kept)) << kept;
    }
    EXPECT_FALSE(std::filesystem::exists(log.string() + ".4"));

    // Offsets kept per sound device are taken whole, whatever dots the devices' names hold; the headless
    // game plays through the unnamed one.
    std::ofstream(folder.Path() / "config/lumatrek/settings.jsonc")
        << R"({"audio": {"deviceOffsets": {"": {"audioMs": 40}, "card.analog-stereo": {"audioMs": 7}}}})";
    std::ofstream(folder.Path() / "audio.txt") << "audio\n";
    const testsupport::CommandRun offsets =
        RunInstalled(game, folder.Path(), "--headless --script " + (folder.Path() / "audio.txt").string());
    ASSERT_EQ(offsets.exitCode, 0) << offsets.output;
    EXPECT_NE(offsets.output.find("\"offsetMs\":40"), std::string::npos) << offsets.output;
    EXPECT_EQ(offsets.output.find("there is no setting"), std::string::npos) << offsets.output;
}

TEST(PackageTest, CpackMakesADebianPackageThatRuns) {
    const testsupport::ScratchFolder folder;
    const testsupport::CommandRun packed = testsupport::RunCommand(
        "cpack --config " + buildFolder + "/CPackConfig.cmake -G DEB -B " + folder.Path().string() + " 2>&1");
    ASSERT_EQ(packed.exitCode, 0) << packed.output;
    const std::string package = (folder.Path() / "lumatrek_0.1.0_amd64.deb").string();
    const testsupport::CommandRun listed = testsupport::RunCommand("dpkg-deb -c " + package);
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    for (const char* file : {" ./usr/bin/lumatrek\n", " ./usr/share/applications/lumatrek.desktop\n",
                             " ./usr/share/icons/hicolor/256x256/apps/lumatrek.png\n",
                             " ./usr/share/lumatrek/settings.jsonc\n"}) {
        EXPECT_NE(listed.output.find(file), std::string::npos) << file << listed.output;
    }
    const testsupport::CommandRun fields = testsupport::RunCommand("dpkg-deb -f " + package + " Depends");
    EXPECT_NE(fields.output.find("libsdl2-2.0-0"), std::string::npos) << fields.output;

    // Unpacked as dpkg would lay it out, the game plays from its own place.
    const std::filesystem::path root = folder.Path() / "root";
    ASSERT_EQ(testsupport::RunCommand("dpkg-deb -x " + package + " " + root.string()).exitCode, 0);
    const testsupport::CommandRun played =
        RunInstalled(root / "usr/bin/lumatrek", folder.Path(), "--headless --seconds 1");
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("ran 90 frame ticks"), std::string::npos) << played.output;
}

}  // namespace
