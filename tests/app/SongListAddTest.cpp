// The song list's add entry in the built game, through the driver: a path typed into its field or an MP3
// dropped on the window is added with a progress bar that moves over the frame ticks, and the new song is
// then first in the list of all songs, free, with its name and length; a file that cannot be added leaves
// the typed path in the field to be put right. Also the driver's drop and typing commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/LoopScore.h"
#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

constexpr const char* AddListPanel = "Game/UIRoot/FirstLayer/SongPanel/";
constexpr const char* AddBarProgress = "Game/UIRoot/FirstLayer/SongPanel/AddSong/AddProgress";
constexpr const char* AddBarFill =
    "Game/UIRoot/FirstLayer/SongPanel/AddSong/AddProgress/AddProgressBg/AddProgressBar";
constexpr const char* AddBarField = "Game/UIRoot/FirstLayer/SongPanel/AddSong/PathGroup/PathField";

// An add works a few milliseconds a frame tick: the scenarios give it frame ticks to spare (a slow,
// instrumented build needs many more than a plain one, which ends in a few dozen).
const std::string AddOpenGame =
    "until tablesReady=true 10\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true 60\n";
const std::string AddOpenList = AddOpenGame + "songlist open\nstep 10\n";

class SongListAddTest : public ::testing::Test {
protected:
    // The synthesiser of the content build renders the song once for every case.
    static void SetUpTestSuite() {
        folder = std::make_unique<testsupport::ScratchFolder>();
        song = Render("mine", 7);
        // Another song, under a name with a space and Chinese characters.
        spaced = Render("我的 歌", 8);
    }
    // Two passes of the loop: about 16 s, long enough to be added.
    static std::string Render(const std::string& name, int seed) {
        const std::filesystem::path score = folder->Path() / (name + ".score");
        std::ofstream(score) << testsupport::LoopScore("Window Loop", seed, 2);
        const std::filesystem::path synth =
            std::filesystem::path(LUMATREK_EXE).parent_path() / "lumatrek-synth";
        const testsupport::CommandRun made = testsupport::RunCommand(
            synth.string() + " '" + score.string() + "' " + folder->Path().string() + " 2>&1");
        EXPECT_EQ(made.exitCode, 0) << made.output;
        const std::filesystem::path mp3 = folder->Path() / (name + ".mp3");
        EXPECT_TRUE(std::filesystem::exists(mp3));
        return mp3.string();
    }
    static void TearDownTestSuite() { folder.reset(); }

    static inline std::unique_ptr<testsupport::ScratchFolder> folder;
    static inline std::string song;
    static inline std::string spaced;
};

const nlohmann::json& AnswerWith(const GameRun& run, const std::string& key, int nth = 0) {
    for (const nlohmann::json& answer : run.answers) {
        if (answer.contains(key) && nth-- == 0) return answer;
    }
    static const nlohmann::json none = nlohmann::json::object();
    return none;
}

// The fill of the progress bar in a dump of it.
float BarFill(const nlohmann::json& dump) {
    for (const nlohmann::json& component : dump["object"]["components"])
        if (component["type"] == "Image") return component.value("fillAmount", -1.0f);
    return -1.0f;
}

TEST_F(SongListAddTest, ATypedPathIsAddedWithMovingProgressAndTheSongComesFirstInAllSongs) {
    // From the easy tab: the list turns to all songs, whose first row is the new song.
    const GameRun run =
        RunGame(AddOpenList + "click " + AddListPanel + "TabBar/EasyBtn\nclick " + AddListPanel +
                "AddSong/AddBtn\nstep 1\n" + "type " + song + "\nstep 1\ndump " + AddBarField +
                "\nenter\nstep 1\ntext " + AddBarProgress + "\ndump " + AddBarFill + "\nstep 3\ndump " +
                AddBarFill + "\nstep 1500\ntext " + AddBarProgress + "\nsonglist\ntext " + AddListPanel +
                "SongList/Content/0/SongName\ntext " + AddListPanel + "SongList/Content/0/SongInfo\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& typed = AnswerWith(run, "object");
    EXPECT_EQ(typed["object"]["components"].back()["value"], song);
    EXPECT_EQ(typed["object"]["components"].back()["focused"], true);

    const nlohmann::json& running = AnswerWith(run, "text");
    EXPECT_TRUE(running["visible"].get<bool>()) << "the progress shows once the add has started";
    EXPECT_NE(running["text"].get<std::string>().find('%'), std::string::npos) << running.dump();
    const float early = BarFill(AnswerWith(run, "object", 1));
    const float later = BarFill(AnswerWith(run, "object", 2));
    EXPECT_GE(early, 0.0f);
    EXPECT_GT(later, early) << "the bar moves while the add runs over the frame ticks";

    EXPECT_FALSE(AnswerWith(run, "text", 1)["visible"].get<bool>()) << "the progress goes when the add ends";
    // The first answer with a song list is the one of "songlist open".
    const nlohmann::json& list = AnswerWith(run, "songlist", 1)["songlist"];
    EXPECT_EQ(list["tab"], 1);
    ASSERT_FALSE(list["rows"].empty());
    EXPECT_EQ(list["rows"][0]["id"], 100000);
    EXPECT_EQ(list["rows"][0]["unlocked"], true) << "an added song is free";
    EXPECT_EQ(list["rows"][1]["id"], 1081) << "the catalogue follows";
    EXPECT_EQ(AnswerWith(run, "text", 2)["text"], "mine");
    EXPECT_TRUE(
        std::regex_match(AnswerWith(run, "text", 3)["text"].get<std::string>(), std::regex("0:1[0-9]")))
        << "the length, about 16 s: " << AnswerWith(run, "text", 3).dump();
    // The tip tells the level and the tempo heard.
    EXPECT_TRUE(std::regex_match(run.answers.back()["tip"].get<std::string>(),
                                 std::regex("已添加: mine \\((简单|一般|困难), [0-9]+ bpm\\)")))
        << run.answers.back()["tip"];
}

TEST_F(SongListAddTest, FilesDroppedWhileTheListIsClosedAreAddedOneByOneWhenItOpensAndARemovalLeavesTheList) {
    const GameRun run = RunGame(AddOpenGame + "drop " + song + "\ndrop " + spaced + "\nstep 30\nsonglist\n" +
                                "songlist open\nstep 2\ntext " + AddBarProgress + "\nstep 3000\nsonglist\n" +
                                "song remove 100000\nstep 1\nsonglist\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    EXPECT_EQ(AnswerWith(run, "songlist")["songlist"]["open"], false);
    EXPECT_TRUE(AnswerWith(run, "text")["visible"].get<bool>()) << "the add starts once the list shows";
    const auto firstIds = [&run](int nth) {
        std::vector<int> ids;
        for (const nlohmann::json& row : AnswerWith(run, "songlist", nth)["songlist"]["rows"])
            if (ids.size() < 3) ids.push_back(row["id"].get<int>());
        return ids;
    };
    std::vector<int> both = firstIds(2);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[2], 1081);
    both.pop_back();
    std::ranges::sort(both);
    EXPECT_EQ(both, (std::vector<int>{100000, 100001}))
        << "both dropped files are added, before the catalogue";
    EXPECT_EQ(firstIds(3), (std::vector<int>{100001, 1081, 1082}))
        << "a removed song leaves the list at once";
}

TEST_F(SongListAddTest, AFileThatCannotBeAddedLeavesItsPathInTheFieldAndCancelClosesIt) {
    const std::string missing = folder->Path().string() + "/no such song.mp3";
    const std::pair<std::string, std::string> languages[] = {
        {"", "无法读取这个文件!\nno such song.mp3"},
        {"language en\n", "Couldn't read that file!\nno such song.mp3"}};
    for (const auto& [switchLanguage, said] : languages) {
        const GameRun run = RunGame(
            switchLanguage + AddOpenList + "click " + AddListPanel + "AddSong/AddBtn\nstep 1\ntype " +
            missing + "\nenter\nstep 2\ndump " + AddBarField + "\nstate\nsonglist\nclick " + AddListPanel +
            "AddSong/PathGroup/PathCancelBtn\nstep 1\ntext " + AddListPanel + "AddSong/AddBtn\n");
        ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
        const nlohmann::json& field = AnswerWith(run, "object")["object"];
        EXPECT_EQ(field["activeInTree"], true) << "the field stays open to put the path right";
        EXPECT_EQ(field["components"].back()["value"], missing);
        EXPECT_EQ(AnswerWith(run, "tip")["tip"], said) << "the reason in the shown language, and the file";
        EXPECT_EQ(AnswerWith(run, "songlist", 1)["songlist"]["rows"][0]["id"], 1081) << "nothing was added";
        EXPECT_TRUE(run.answers.back()["visible"].get<bool>()) << "cancel brings the add button back";
    }
}

// The driver's drop and typing commands themselves: words put back together with single spaces, and each
// misuse failing with its usage instead of injecting something half-made.
TEST(DropCommandsTest, WordsAreJoinedAndMisusesFailWithTheirUsage) {
    const testsupport::GameRun good =
        testsupport::RunGame("drop /music/my  song.mp3\ntype hello 世界\nerase 3\nenter\nstep 1\n");
    ASSERT_EQ(good.exitCode, 0);
    ASSERT_EQ(good.answers.size(), 5u);
    EXPECT_EQ(good.answers[0]["dropped"], "/music/my song.mp3");
    EXPECT_EQ(good.answers[1]["typed"], "hello 世界");
    EXPECT_EQ(good.answers[1]["focused"], false) << "no field has the focus at the start";
    EXPECT_EQ(good.answers[2]["erased"], 3);

    const std::vector<std::pair<std::string, std::string>> misuses = {
        {"drop", "usage: drop FILE"},      {"type", "usage: type TEXT"},
        {"erase 1 2", "usage: erase [N]"}, {"erase 0", "erase takes at least one character, not 0"},
        {"enter now", "usage: enter"},
    };
    for (const auto& [command, error] : misuses) {
        const testsupport::GameRun run = testsupport::RunGame(command + "\n");
        EXPECT_NE(run.exitCode, 0) << command;
        ASSERT_EQ(run.answers.size(), 1u) << command;
        EXPECT_EQ(run.answers[0]["ok"], false) << command;
        EXPECT_EQ(run.answers[0]["error"], error) << command;
    }
}

}  // namespace
