// The driver's "save" command on a real data folder: a first start stores the default record, and a later
// start reads the same record back.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScratchFolder.h"

namespace {

struct DriverRun {
    int exitCode = -1;
    std::string output;
};

// `save` then `quit` through the driver's standard input.
DriverRun RunSave(const std::filesystem::path& dataFolder) {
    const std::string command = "printf 'save\\nquit\\n' | " + std::string(LUMATREK_EXE) +
                                " --headless --driver --data " + dataFolder.string() + " 2>/dev/null";
    DriverRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SaveCommandsTest, PrintsTheStoredRecordWithItsTwentyFiveMembers) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const DriverRun first = RunSave(data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const nlohmann::json answer = nlohmann::json::parse(first.output.substr(0, first.output.find('\n')));
    EXPECT_EQ(answer["command"], "save");
    EXPECT_EQ(answer["ok"], true);
    const nlohmann::json& save = answer["save"];
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.size(), 25u);
    EXPECT_EQ(save["lastSongId"], 1090);
    EXPECT_EQ(save["totalGold"], 0);
    EXPECT_EQ(save["sensitivity"], 8.0);
    EXPECT_EQ(save["playerList"], nlohmann::json::array({1}));
    EXPECT_EQ(save["songList"], nlohmann::json::array());
    EXPECT_TRUE(std::filesystem::exists(data / "json" / "lumatrek.tavimo"));
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));

    const DriverRun second = RunSave(data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(nlohmann::json::parse(second.output.substr(0, second.output.find('\n')))["save"], save);
}

}  // namespace
