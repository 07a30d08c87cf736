// Runs the built game headless through its driver, as a player's automation would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/driver/ScriptDriver.h"
#include "support/GameProcess.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// Five commands go in and four answers are expected: step, dump, log and quit each give one, and
// the step after quit must give none. The answers are read by position, so a command added to this
// script shifts the indexes below.
TEST(DriverTest, StartsTheGameAndDumpsTheSceneAnchors) {
    const GameRun run = RunGame("step 3\ndump Game\nlog\nquit\nstep 1\n", "--screen 1080x2400 --fps 60");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 4u) << "nothing runs after quit";
    EXPECT_EQ(run.answers[0]["frame"], 3);
    const nlohmann::json& game = run.answers[1]["object"];
    EXPECT_EQ(game["name"], "Game");
    // The names are collected in child order and compared as a whole, so a reordered, added or
    // missing child of Game fails the test just as a renamed one does.
    std::vector<std::string> children;
    for (const nlohmann::json& child : game["children"]) children.push_back(child["name"]);
    EXPECT_EQ(children, (std::vector<std::string>{"UIRoot", "Audio", "Scenes", "Players", "Effects", "Camera",
                                                  "Blocks", "DisplayCamera", "ADManager"}));
    const nlohmann::json& firstLayer = game["children"][0]["children"][0];
    EXPECT_EQ(firstLayer["name"], "FirstLayer");
    EXPECT_EQ(firstLayer["components"][1]["type"], "CanvasScaler");
    EXPECT_EQ(firstLayer["components"][1]["matchWidthOrHeight"], 0.0) << "1080 x 2400 scales by width";
    // The start line may stand anywhere in the log, so the loop ORs over the lines instead of
    // expecting it at a fixed place.
    bool startLine = false;
    for (const nlohmann::json& line : run.answers[2]["lines"]) {
        startLine |= line["text"].get<std::string>().starts_with("Lumatrek starting: screen 1080x2400, 60");
    }
    EXPECT_TRUE(startLine);
}

// Two of the scripts carry a "step 1" after the bad command; a single answer proves that it never
// ran. The byte \xff is not valid UTF-8 and must come back as the replacement character U+FFFD,
// the bytes EF BF BD, so that the answer stays valid JSON.
TEST(DriverTest, AFailedCommandAnswersWithAnErrorAndEndsTheRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"dump Game/Nowhere\nstep 1\n", "no object at Game/Nowhere"},
        {"fly 3\n", "unknown command fly"},
        {"\xff\nstep 1\n", "unknown command \xEF\xBF\xBD"},
        {"step many\n", "the number of frame ticks must be a whole number, not \"many\""},
    };
    for (const auto& [script, error] : cases) {
        const GameRun run = RunGame(script);
        EXPECT_EQ(run.exitCode, 1) << script;
        ASSERT_EQ(run.answers.size(), 1u) << script;
        EXPECT_EQ(run.answers[0]["ok"], false);
        EXPECT_EQ(run.answers[0]["error"], error);
    }
}

// Exit code 2 stands for options refused before the script begins, against 1 for a command that
// failed. The "step 1" is there to be left unanswered: one answer would mean that the game had
// started.
TEST(DriverTest, AWrongArgumentStopsTheGameBeforeItStarts) {
    const char* const cases[] = {"--fps 0",
                                 "--fps 1001",
                                 "--fps fast",
                                 "--screen 1080",
                                 "--screen 1080x",
                                 "--screen 0x1920",
                                 "--screen 1080x1920px",
                                 "--seed -1",
                                 "--seconds -1",
                                 "--seconds 5s",
                                 "--seconds nan",
                                 "--seconds inf",
                                 "--seconds 1e300",
                                 "--fly",
                                 "--data ''",
                                 "--settings ''",
                                 "--script ''",
                                 "--data /dev/null",
                                 "--data /proc/nowhere",
                                 "--set no.such=1",
                                 "--set song.serverBaseAdress=https://x"};
    for (const char* options : cases) {
        const GameRun run = RunGame("step 1\n", options);
        EXPECT_EQ(run.exitCode, 2) << options;
        EXPECT_TRUE(run.answers.empty()) << options;
    }
}

// One second at 90 ticks a second must end on exactly frame 90, however long the run takes in real
// time.
TEST(DriverTest, WaitAdvancesGameTimeInFixedTicks) {
    const GameRun run = RunGame("wait 1\n", "--fps 90");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.answers[0]["frame"], 90);
}

TEST(DriverTest, AScriptThatIsNoScriptOrHasNoEndIsRefused) {
    const testsupport::ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "folder");
    // Sparse: as long as it says without taking the room.
    std::ofstream(folder.Path() / "huge");
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(folder.Path() / "huge", engine::ScriptDriver::maxScriptBytes + 1);
    // A null error means the script is refused before any command, with no answer at all. The
    // endless device has no line break, so it is stopped while its first line is read: exit code 1
    // and one answer.
    const struct {
        std::filesystem::path script;
        int exitCode;
        const char* error;
    } cases[] = {
        {folder.Path() / "folder", 2, nullptr},
        {folder.Path() / "missing", 2, nullptr},
        {folder.Path() / "huge", 2, nullptr},
        {"/dev/zero", 1, "line 1 is longer than 65536 bytes"},
    };
    for (const auto& each : cases) {
        // The later --script is the one taken.
        const GameRun run = RunGame("", "--script " + each.script.string());
        EXPECT_EQ(run.exitCode, each.exitCode) << each.script;
        if (each.error == nullptr) {
            EXPECT_TRUE(run.answers.empty()) << each.script;
        } else {
            ASSERT_EQ(run.answers.size(), 1u) << each.script;
            EXPECT_EQ(run.answers[0]["error"], each.error) << each.script;
        }
    }
}

}  // namespace
