// The template generator is reproducible: two runs over the same sources write the same files, byte for
// byte, and a second run into a folder removes what it no longer makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace testsupport {
namespace {

const std::filesystem::path kGeneratorSource = LUMATREK_SOURCE_DIR;

CommandRun Generate(const std::filesystem::path& out) {
    return RunCommand("python3 -B '" + (kGeneratorSource / "content/generate/generate.py").string() +
                      "' --tables '" + (kGeneratorSource / "content/tables").string() + "' --out '" +
                      out.string() + "' 2>&1");
}

// Relative path -> bytes of every file under `root`.
std::map<std::string, std::string> Files(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        files.emplace(std::filesystem::relative(entry.path(), root).string(), bytes.str());
    }
    return files;
}

TEST(GenerateTest, SameSourcesGiveTheSameBytes) {
    const ScratchFolder first;
    const ScratchFolder second;
    const CommandRun one = Generate(first.Path());
    ASSERT_EQ(one.exitCode, 0) << one.output;
    const CommandRun two = Generate(second.Path());
    ASSERT_EQ(two.exitCode, 0) << two.output;
    const std::map<std::string, std::string> a = Files(first.Path());
    EXPECT_GT(a.size(), 40u);
    EXPECT_TRUE(a == Files(second.Path()));
}

TEST(GenerateTest, ARerunRemovesOnlyWhatItMadeBefore) {
    const ScratchFolder folder;
    ASSERT_EQ(Generate(folder.Path()).exitCode, 0);
    const std::filesystem::path stale = folder.Path() / "Effects/Retired.json";
    const std::filesystem::path foreign = folder.Path() / "Scenes/Game.json";
    std::ofstream(foreign) << "{}";
    // A file the previous run listed as its own but no longer makes.
    std::ofstream(stale) << "{}";
    std::ofstream(folder.Path() / ".generated", std::ios::app) << "Effects/Retired.json\n";
    ASSERT_EQ(Generate(folder.Path()).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(foreign));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Effects/BlockBomb1.json"));
}

}  // namespace
}  // namespace testsupport
