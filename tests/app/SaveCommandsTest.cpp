// The driver's "save" command on a real data folder: a first start stores the default record, and a later
// start reads the same record back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::CommandRun;

// `save` then `quit` through the driver's standard input.
CommandRun RunSave(const std::filesystem::path& dataFolder) {
    return testsupport::RunCommand("printf 'save\\nquit\\n' | " + std::string(LUMATREK_EXE) +
                                   " --headless --driver --data " + dataFolder.string() + " 2>/dev/null");
}

TEST(SaveCommandsTest, PrintsTheStoredRecordWithItsTwentyFiveMembers) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const CommandRun first = RunSave(data);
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

    const CommandRun second = RunSave(data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(nlohmann::json::parse(second.output.substr(0, second.output.find('\n')))["save"], save);
}

}  // namespace
