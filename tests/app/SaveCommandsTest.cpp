// The driver's "save" command on a real data folder: a first start stores the default record, and a later
// start reads the same record back; a damaged save never breaks the driver's answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueStore.h"
#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::CommandRun;

// `save` then `quit` through the driver's standard input.
CommandRun RunSave(const std::filesystem::path& dataFolder, const std::string& commands = "save\\nquit\\n") {
    // The shell's printf turns each \\n pair into a newline, so the driver reads one command per
    // line. The commands are printf's format string inside single quotes, so they must hold no %
    // or single quote. The pipeline's exit code is the driver's, and dropping stderr keeps log
    // text out of the parsed answers.
    return testsupport::RunCommand("printf '" + commands + "' | " + std::string(LUMATREK_EXE) +
                                   " --headless --driver --data " + dataFolder.string() + " 2>/dev/null");
}

TEST(SaveCommandsTest, PrintsTheStoredRecordWithItsTwentyFiveMembers) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const CommandRun first = RunSave(data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Each command answers on a line of its own, so only the text before the first newline, the
    // answer to save, is parsed here.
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

    // Nothing touches the folder between the runs, so the second process can match the whole
    // record only if it agrees with what the first one left.
    const CommandRun second = RunSave(data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(nlohmann::json::parse(second.output.substr(0, second.output.find('\n')))["save"], save);
}

TEST(SaveCommandsTest, ADamagedSaveInAFolderNamedInOtherBytesThanUtf8StillGivesJsonAnswers) {
    const testsupport::ScratchFolder folder;
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, while JSON text must be valid.
    const std::filesystem::path data = folder.Path() / "\xff\xfe-data";
    std::filesystem::create_directories(data / "json");
    std::ofstream(data / "json" / "lumatrek.tavimo") << "torn";
    {
        // The entry shares the save file's name and holds no record either. The inner block
        // releases the store before the driver starts on the same database.
        const auto store = engine::KeyValueStore::Open((data / "prefs.sqlite").string());
        ASSERT_TRUE(store);
        ASSERT_TRUE(store.Value()->Put("lumatrek.tavimo", "copy"));
    }
    const CommandRun run = RunSave(data, "save\\nlog\\nquit\\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::vector<nlohmann::json> answers;
    // parse throws on a line that is not JSON, which fails the test.
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["save"]["totalGold"], 0) << "a new record starts";
    bool fileNamed = false;
    for (const nlohmann::json& line : answers[1]["lines"]) {
        // Each bad byte becomes one U+FFFD, EF BF BD in UTF-8, so two stand before "-data".
        fileNamed |= line["text"].get<std::string>().find(
                         "\xEF\xBF\xBD\xEF\xBF\xBD-data/json/lumatrek.tavimo") != std::string::npos;
    }
    EXPECT_TRUE(fileNamed) << answers[1].dump();
}

}  // namespace
