// The game in a real window on a virtual X display (Xvfb): real mouse events from xdotool steer the run
// through the one-touch steering, and the back key and the quit question end the game cleanly with the
// save on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

TEST(WindowTest, TheMouseSteersInARealWindowAndTheQuitQuestionEndsTheGameWithTheSaveKept) {
    const testsupport::ScratchFolder folder;
    std::ofstream(folder.Path() / "script.txt")
        // Signed in at the store, the loading screen leads by itself into the first run, of 1090.
        << "store presetAccount=true\nuntil panels.GamePanel=true 30\nstore\ngame start\n"
           "dump Game/Players\nplay 4\ndump Game/Players\n"
           // Unsteered, the run soon loses its hearts; declining the revive leads to the result.
           "until panels.DiePanel=true 30\nkey Escape\nuntil panels.CelebratePanel=true 60\nplay 60\nstate\n";
    const testsupport::CommandRun ran = testsupport::RunCommand(
        "timeout 120 xvfb-run -a -s '-screen 0 720x1280x24' bash " LUMATREK_SOURCE_DIR
        "/tests/app/WindowTestRun.sh " +
        std::string(LUMATREK_EXE) + " " + folder.Path().string() + "; echo \"exit $?\"");
    EXPECT_NE(ran.output.find("exit 0"), std::string::npos) << ran.output;

    std::ifstream answersFile(folder.Path() / "answers.txt");
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(answersFile, line);)
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
    ASSERT_EQ(answers.size(), 11u) << "every command up to the quit answered, none after it";
    for (const nlohmann::json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answers[2]["GameStart"], true) << "the loading screen has finished";
    const auto playerX = [](const nlohmann::json& dump) {
        return dump["object"]["children"][0]["position"][0].get<float>();
    };
    EXPECT_GT(playerX(answers[6]), playerX(answers[4]) + 0.3f) << "the drag to the right steered right";
    EXPECT_EQ(answers[10]["command"], "play");
    EXPECT_EQ(answers[10]["quit"], true) << "the quit button ended the real-time play";
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "json" / "lumatrek.tavimo"));
}

TEST(WindowTest, OnALowDisplayTheWindowOpensWithinItsHeightAtThePortraitAspect) {
    const testsupport::ScratchFolder folder;
    std::ofstream(folder.Path() / "script.txt")
        << "step 5\nscreenshot " << (folder.Path() / "shot.png").string() << "\nquit\n";
    const testsupport::CommandRun ran =
        testsupport::RunCommand("cd " + folder.Path().string() +
                                " && ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 120 xvfb-run "
                                "-a -s '-screen 0 1366x768x24' " +
                                std::string(LUMATREK_EXE) + " --script script.txt --data data 2>/dev/null");
    std::istringstream lines(ran.output);
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    const nlohmann::json shot = nlohmann::json::parse(line, nullptr, false);
    ASSERT_EQ(shot["ok"], true) << ran.output;
    const int height = shot["height"];
    EXPECT_LE(height, 768 * 9 / 10) << "a 540 x 960 window would not fit";
    EXPECT_GT(height, 600);
    EXPECT_NEAR(shot["width"].get<double>() / height, 540.0 / 960.0, 0.01);
}

// The window is left where the player put it, in the player's settings, and opens there next time, unless
// that place is no longer on a display.
TEST(WindowTest, TheWindowOpensWhereItWasLeftUnlessThatPlaceIsOffTheDisplays) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path settingsFile = folder.Path() / "config" / "lumatrek" / "settings.jsonc";
    const auto runAndReadPlace = [&] {
        const testsupport::CommandRun ran =
            testsupport::RunCommand("cd " + folder.Path().string() +
                                    " && XDG_CONFIG_HOME=config XDG_DATA_HOME=data XDG_STATE_HOME=state " +
                                    "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 120 xvfb-run "
                                    "-a -s '-screen 0 1366x768x24' " +
                                    std::string(LUMATREK_EXE) + " --seconds 1 2>&1; echo \"exit $?\"");
        EXPECT_NE(ran.output.find("exit 0"), std::string::npos) << ran.output;
        std::ifstream file(settingsFile);
        const nlohmann::json kept = nlohmann::json::parse(file, nullptr, false, true);
        return kept.is_object() ? kept["desktop"]["windowPlace"] : nlohmann::json();
    };
    const auto remember = [&](const nlohmann::json& place) {
        std::ofstream(settingsFile) << nlohmann::json{{"desktop", {{"windowPlace", place}}}}.dump();
    };

    const nlohmann::json centred = runAndReadPlace();
    ASSERT_TRUE(centred.is_object()) << "a first window keeps its place";
    EXPECT_LE(centred["height"].get<int>(), 768 * 9 / 10);
    EXPECT_EQ(centred["x"].get<int>() * 2 + centred["width"].get<int>(), 1366) << "centred";

    const nlohmann::json moved{{"x", 30}, {"y", 40}, {"width", 300}, {"height", 533}};
    remember(moved);
    EXPECT_EQ(runAndReadPlace(), moved);

    remember({{"x", 5000}, {"y", 40}, {"width", 300}, {"height", 533}});
    EXPECT_EQ(runAndReadPlace(), centred) << "a place off every display is passed over";
}

}  // namespace
