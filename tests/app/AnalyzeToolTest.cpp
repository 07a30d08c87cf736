// The analysis tool run as a program: the evaluation mode with nothing to compare against fails, with its
// reasons on standard error and no score on standard output; a word it cannot take as an option is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

const std::string analyzeTool = std::string(LUMATREK_BUILD_DIR) + "/bin/lumatrek-analyze";
const std::string songs = std::string(LUMATREK_BUILD_DIR) + "/data/synth";

TEST(AnalyzeToolTest, EvaluationWithoutGroundTruthFailsOnStandardError) {
    const testsupport::ScratchFolder folder;
    const std::string emptyFolder = (folder.Path() / "empty").string();
    std::filesystem::create_directories(emptyFolder);
    const struct {
        std::string truth;
        std::string says;
    } cases[] = {
        {"/nonexistent", "the ground-truth folder does not exist: /nonexistent"},
        {emptyFolder, "no song could be compared with " + emptyFolder},
    };
    for (const auto& each : cases) {
        const std::filesystem::path errorFile = folder.Path() / "errors.txt";
        const testsupport::CommandRun run = testsupport::RunCommand(
            analyzeTool + " " + songs + " --evaluate " + each.truth + " 2>" + errorFile.string());
        std::ifstream errorStream(errorFile);
        const std::string errors((std::istreambuf_iterator<char>(errorStream)),
                                 std::istreambuf_iterator<char>());
        EXPECT_EQ(run.exitCode, 1) << each.truth;
        EXPECT_EQ(run.output.find("P 1.000"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("total"), std::string::npos) << run.output;
        EXPECT_NE(errors.find(each.says), std::string::npos) << errors;
    }
}

// A word starting with a dash is an option, and one the tool does not know is refused with the usage; a
// folder named with a leading dash is still reached after "--" or through its path.
TEST(AnalyzeToolTest, AnUnknownShortOptionIsRefusedAndADashedFolderStaysReachable) {
    const testsupport::ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "-x");
    const struct {
        std::string arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {"-x", 2, "lumatrek-analyze: unknown option -x\nusage: lumatrek-analyze "},
        {"-x out", 2, "lumatrek-analyze: unknown option -x\nusage: lumatrek-analyze "},
        {"--fly", 2, "lumatrek-analyze: unknown option --fly\nusage: lumatrek-analyze "},
        {"--evaluate . -- -x", 1, "no *.mp3 in -x\n"},
        {"./-x --evaluate .", 1, "no *.mp3 in ./-x\n"},
    };
    for (const auto& each : cases) {
        const testsupport::CommandRun run = testsupport::RunCommand(
            "cd " + folder.Path().string() + " && " + analyzeTool + " " + each.arguments + " 2>&1");
        EXPECT_EQ(run.exitCode, each.exitCode) << each.arguments;
        EXPECT_TRUE(run.output.starts_with(each.says)) << each.arguments << ": " << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out"));
}

}  // namespace
