// The analysis tool's evaluation mode with nothing to compare against: it fails, with its reasons on
// standard error and no score on standard output.
#include <gtest/gtest.h>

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

}  // namespace
