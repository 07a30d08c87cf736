// Every program of the project on its command line: --help answers with the usage and does nothing else,
// and an option a program does not know is refused before it touches a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

const std::filesystem::path binFolder = std::string(LUMATREK_BUILD_DIR) + "/bin";
const char* const tools[] = {"lumatrek",       "lumatrek-analyze", "lumatrek-levels",
                             "lumatrek-tables", "lumatrek-sfx",     "lumatrek-synth"};

// Runs the tool in an empty working folder; `made` tells whether anything appeared in it.
struct ToolRun {
    testsupport::CommandRun run;
    bool made = false;
};

ToolRun RunInEmptyFolder(const std::string& tool, const std::string& arguments) {
    const testsupport::ScratchFolder folder;
    ToolRun ran;
    ran.run = testsupport::RunCommand("cd " + folder.Path().string() + " && " + (binFolder / tool).string() +
                                      " " + arguments + " 2>/dev/null");
    ran.made = !std::filesystem::is_empty(folder.Path());
    return ran;
}

TEST(ToolCommandLinesTest, HelpPrintsTheUsageAndDoesNothingElse) {
    for (const char* tool : tools) {
        for (const char* help : {"--help", "-h"}) {
            const ToolRun ran = RunInEmptyFolder(tool, help);
            EXPECT_EQ(ran.run.exitCode, 0) << tool << " " << help;
            EXPECT_TRUE(ran.run.output.starts_with("usage: " + std::string(tool) + " "))
                << tool << " " << help << ": " << ran.run.output;
            EXPECT_FALSE(ran.made) << tool << " " << help;
        }
    }
}

TEST(ToolCommandLinesTest, AnUnknownOptionIsRefusedBeforeAnythingIsMade) {
    const char* const lines[] = {"--fly", "--fly OUT", "OUT --fly", "--fly OUT OUT2 OUT3"};
    for (const char* tool : tools) {
        for (const char* line : lines) {
            const ToolRun ran = RunInEmptyFolder(tool, line);
            EXPECT_EQ(ran.run.exitCode, 2) << tool << " " << line;
            EXPECT_TRUE(ran.run.output.empty()) << tool << " " << line << ": " << ran.run.output;
            EXPECT_FALSE(ran.made) << tool << " " << line;
        }
    }
}

}  // namespace
