/*
 * Runs the lumatrek-tables program on small files written to a scratch folder and judges it by its
 * exit code and printed text. The fixture's tests encode CSV text into a bytes file, then dump
 * that file back as one JSON object per line, or hand over bad input and look for the matching
 * message. The last test leaves the tool aside and asks the running game how many records its
 * tables hold.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

const std::string tablesTool = std::string(LUMATREK_BUILD_DIR) + "/bin/lumatrek-tables";
const std::string settings = std::string(LUMATREK_SOURCE_DIR) + "/settings/settings.jsonc";

using testsupport::CommandRun;

// Error output is merged into the captured text, so messages can be searched in the result. A test
// that needs the two streams apart builds its own command.
CommandRun RunTool(const std::string& arguments) {
    return testsupport::RunCommand(tablesTool + " --settings " + settings + " " + arguments + " 2>&1");
}

class TablesToolTest : public ::testing::Test {
protected:
    // Binary mode keeps \r\n and invalid bytes exactly as given. The temporary stream closes at
    // the end of its statement, so the file is complete before the tool reads it.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string file = (folder.Path() / name).string();
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    const testsupport::ScratchFolder folder;
};

TEST_F(TablesToolTest, EncodeThenDumpGivesOneObjectPerRecordInFileOrder) {
    // The three arr columns form one list: 0,195.5,0 becomes three numbers, while three empty
    // cells become an empty array. Id 7 stands before 3 so that sorting by id would be noticed.
    const std::string csv = Write("player.csv",
                                  "id,name,icon,lockType,gold,templatePath,arr,arr,arr\r\n"
                                  "7,星尘,Player_7,2,1,Players/Player7,0,195.5,0\r\n"
                                  "3,霓光,Player_3,2,0,Players/Player3,,,\r\n");
    const std::string bytes = (folder.Path() / "out" / "player.bytes").string();
    ASSERT_EQ(RunTool("encode --sheet player " + csv + " " + bytes).exitCode, 0);
    const CommandRun dump = RunTool("dump --sheet player " + bytes);
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    const size_t split = dump.output.find('\n');
    const auto first = nlohmann::json::parse(dump.output.substr(0, split));
    // The parser rejects anything but whitespace after a value, so a third record would fail here.
    const auto second = nlohmann::json::parse(dump.output.substr(split + 1));
    EXPECT_EQ(first["id"], 7);
    EXPECT_EQ(first["name"], "星尘");
    EXPECT_EQ(first["arr"], nlohmann::json::parse("[0.0, 195.5, 0.0]"));
    EXPECT_EQ(second["id"], 3);
    EXPECT_EQ(second["arr"], nlohmann::json::array());
}

TEST_F(TablesToolTest, DumpShowsEveryRecordAndNamesTextThatIsNotUtf8) {
    const std::string csv = Write("player.csv",
                                  "id,name,icon,lockType,gold,templatePath,arr,arr,arr\n"
                                  "7,\xff\xfe,Player_7,2,1,Players/Player7,0,0,0\n"
                                  "3,霓光,Player_\xc3,2,0,Players/Player3,,,\n");
    const std::string bytes = (folder.Path() / "player.bytes").string();
    ASSERT_EQ(RunTool("encode --sheet player " + csv + " " + bytes).exitCode, 0);
    // Error output is dropped here because each captured line must parse as JSON.
    const CommandRun dump = testsupport::RunCommand(tablesTool + " --settings " + settings +
                                                    " dump --sheet player " + bytes + " 2>/dev/null");
    EXPECT_EQ(dump.exitCode, 1);
    std::istringstream lines(dump.output);
    std::vector<nlohmann::json> records;
    for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(records.size(), 2u);
    // Each invalid byte becomes one U+FFFD: \xff\xfe gives two, the lone \xc3 gives one.
    EXPECT_EQ(records[0]["name"], "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(records[1]["name"], "霓光");
    EXPECT_EQ(records[1]["icon"], "Player_\xEF\xBF\xBD");
    // The order of redirections matters: errors go to the captured stream first, then normal
    // output is discarded. Swapped, both would be lost. The report counts records from 1.
    const CommandRun report = testsupport::RunCommand(tablesTool + " --settings " + settings +
                                                      " dump --sheet player " + bytes + " 2>&1 >/dev/null");
    EXPECT_NE(report.output.find("text that is not UTF-8 in record 1 name, record 2 icon"), std::string::npos)
        << report.output;
}

TEST_F(TablesToolTest, BadInputFailsClearlyWithNonZeroExit) {
    const std::string good = Write("scene.csv", "id,templatePath,colorIndex\n1,Scenes/Scene1,1\n");
    const std::string out = (folder.Path() / "scene.bytes").string();
    const std::string damaged = Write("damaged.bytes", "0123456789abcdef");
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"encode --sheet scene " + Write("h.csv", "id,path,colorIndex\n1,a,1\n") + " " + out,
         "line 1: the header must be id,templatePath,colorIndex"},
        {"encode --sheet scene " + Write("n.csv", "id,templatePath,colorIndex\n1,a,blue\n") + " " + out,
         "line 2, column colorIndex: \"blue\""},
        {"encode --sheet scene " + Write("c.csv", "id,templatePath,colorIndex\n1,a,b,1\n") + " " + out,
         "line 2: 4 cells, the header has 3"},
        {"encode --sheet level " + good + " " + out, "unknown sheet \"level\""},
        {"encode --sheet scene " + (folder.Path() / "none.csv").string() + " " + out, "cannot read"},
        {"dump --sheet scene " + damaged, "does not decipher"},
        {"dump --sheet scene", "usage:"},
    };
    for (const auto& each : cases) {
        const CommandRun run = RunTool(each.arguments);
        EXPECT_NE(run.exitCode, 0) << each.arguments;
        EXPECT_NE(run.output.find(each.says), std::string::npos) << run.output;
    }
}

TEST(TablesCommandTest, ReportsTheShippedCatalogueOnceTheTablesHaveArrived) {
    // Without a step the tables have not arrived, so the command must fail.
    const testsupport::GameRun early = testsupport::RunGame("tables\n");
    EXPECT_NE(early.exitCode, 0);
    ASSERT_EQ(early.answers.size(), 1u);
    EXPECT_FALSE(early.answers[0]["ok"].get<bool>());

    const testsupport::GameRun run = testsupport::RunGame("step 3\ntables\n");
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& tables = run.answers.back()["tables"];
    // Minimums let these sheets grow, whereas scene and color must match exactly.
    EXPECT_GE(tables["song"].get<int>(), 12);
    EXPECT_GE(tables["player"].get<int>(), 9);
    EXPECT_EQ(tables["scene"], 4);
    EXPECT_EQ(tables["color"], 4);
    EXPECT_GE(tables["language"].get<int>(), 1);
}

}  // namespace
