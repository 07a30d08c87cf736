// The run's driver commands on the built game: failures that end in the tip dialog and let the next song
// play, and the refusals of bad commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Files.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameRun;
using testsupport::RunGame;

// Nobody is signed in at the store: the loading screen waits at its login button and leaves the runs to the
// script.
const std::string signedOutOptions = "--set store.presetAccount=false ";

// Plays a few seconds of the song and reports the state.
std::string PlayAWhile(int songId) {
    // These are six commands, so they give six answers, the state being the last; callers rely on
    // that when they read answers.back() or count back from the end. At the default 90 ticks a
    // second, 270 steps are three seconds of play.
    return "game ready " + std::to_string(songId) +
           "\nuntil panels.GamePanel=true 30\nautoplay on\ngame start\nstep 270\nstate\n";
}

TEST(GameCommandsTest, ASongThatCannotBeDownloadedEndsInTheTipAndTheNextSongPlays) {
    // 1083 is not built in; nothing listens on the discard port, so the download fails at once.
    const GameRun run = RunGame(
        "until tablesReady=true 10\ngame ready 1083\nuntil panels.TipPanel=true 30\n" + PlayAWhile(1081),
        signedOutOptions + "--set song.serverBaseAddress=https://127.0.0.1:9");
    // A failed command ends the run with its error as the last answer, so printing that answer
    // tells which command went wrong.
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    // The third command is the wait for the tip. An "until" answer holds the game's state under
    // "state", while a "state" answer has the same fields at its top level.
    const nlohmann::json& failed = run.answers[2]["state"];
    EXPECT_EQ(failed["GameState"], "GameReady") << "the run waits for another song";
    EXPECT_FALSE(failed["tip"].get<std::string>().empty());
    EXPECT_EQ(failed["panels"]["DownLoadPanel"], false);
    EXPECT_EQ(failed["panels"]["GamePanel"], false);
    // The second song must really play after the failure: the bot has hit blocks and the music
    // runs, which a run left half open by the failed download would not show.
    const nlohmann::json& next = run.answers.back();
    EXPECT_EQ(next["PlayingID"], 1081);
    EXPECT_EQ(next["GameState"], "GameRunning");
    EXPECT_GT(next["hits"].get<int>(), 0);
    EXPECT_EQ(next["musicPlaying"], true);
}

TEST(GameCommandsTest, ASongWithoutALevelEndsInTheTipAndTheNextSongPlays) {
    // The built resources, with a level asset that lacks song 1087.
    const testsupport::ScratchFolder folder;
    const fs::path built = fs::path(LUMATREK_BUILD_DIR) / "data" / "Resources";
    // Everything but Configs is linked from the build, so the game finds its other resources
    // unchanged. Configs must be a real folder here, because one file in it is replaced and
    // writing through a link would change the build's own data.
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "Configs")
            fs::create_directory_symlink(entry.path(), folder.Path() / entry.path().filename());
    }
    fs::create_directories(folder.Path() / "Configs");
    for (const char* name : {"PoolConfig.json", "PanelConfig.json"})
        fs::create_symlink(built / "Configs" / name, folder.Path() / "Configs" / name);
    std::ifstream in(built / "Configs" / "SongConfig.json");
    nlohmann::json levels = nlohmann::json::parse(in);
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& level : levels["songConfigArr"])
        if (level["SongID"] != 1087) kept.push_back(level);
    // Without this check the test would prove nothing if song 1087 were missing from the built
    // levels already: the filter has to have removed something.
    ASSERT_LT(kept.size(), levels["songConfigArr"].size());
    levels["songConfigArr"] = kept;
    testsupport::WriteFile(folder.Path() / "Configs" / "SongConfig.json", levels.dump());

    const GameRun run = RunGame("until tablesReady=true 10\ngame ready 1087\nstep 5\n" + PlayAWhile(1081),
                                signedOutOptions + "--set paths.resources=" + folder.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    // The refusal already shows in the answer to "game ready 1087", the second command. The
    // command itself succeeds; the missing level is told to the player by the tip, and no run is
    // begun.
    const nlohmann::json& refused = run.answers[1];
    EXPECT_EQ(refused["GameState"], "None");
    EXPECT_EQ(refused["tip"], "关卡数据缺失，请换一首歌!");
    EXPECT_EQ(refused["panels"]["TipPanel"], true);
    EXPECT_EQ(refused["panels"]["DownLoadPanel"], false);
    EXPECT_EQ(refused["blockTotal"], 0);
    const nlohmann::json& next = run.answers.back();
    EXPECT_EQ(next["PlayingID"], 1081);
    EXPECT_EQ(next["GameState"], "GameRunning");
    EXPECT_GT(next["hits"].get<int>(), 0);
}

// The script gives 13 answers: one for the wait, six from PlayAWhile, then pause, step, state,
// resume, step and state. With last = 12, the paused state is answer 9 and the answer to "game
// pause" itself is 7.
TEST(GameCommandsTest, PausingStopsTheRunClockAndTheSong) {
    // After the start-up splash, which holds game time still while the song would play on.
    const GameRun run =
        RunGame("wait 4\n" + PlayAWhile(1082) + "game pause\nstep 90\nstate\ngame resume\nstep 90\nstate\n",
                signedOutOptions);
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const size_t last = run.answers.size() - 1;
    const nlohmann::json& paused = run.answers[last - 3];
    EXPECT_EQ(paused["GameState"], "GamePause");
    EXPECT_EQ(paused["musicPlaying"], false);
    EXPECT_EQ(paused["totalTime"], run.answers[last - 5]["totalTime"]) << "as when it paused";
    const nlohmann::json& resumed = run.answers[last];
    EXPECT_EQ(resumed["GameState"], "GameRunning");
    // Ninety ticks after resuming are one second on the run clock; the ninety ticks spent paused
    // must not be in it.
    EXPECT_NEAR(resumed["totalTime"].get<double>(), paused["totalTime"].get<double>() + 1.0, 1e-3);
    // The song has to pick up where the run clock stands, within 0.05 seconds, or the blocks would
    // no longer fit the music.
    EXPECT_NEAR(resumed["musicSeconds"].get<double>(), resumed["totalTime"].get<double>(), 0.05);
}

// Five runs given up right after their start, once the start-up splash is over and the adverts had time to
// load; after each "game end": the state, then the adverts on screen, then ticks until the result is open,
// then a second on the result screen (the next advert loads meanwhile).
GameRun FiveRuns(const std::string& options) {
    // The opening wait is answer 0, and each run adds eight: ready, until, start, step, end, ads,
    // until, wait. Both tests below find their answers by this count, so a command added here
    // changes their arithmetic.
    std::string script = "wait 5\n";
    for (int run = 0; run < 5; ++run) {
        script +=
            "game ready 1081\nuntil panels.GamePanel=true 30\ngame start\nstep 9\ngame end\nads\n"
            "until panels.CelebratePanel=true 30\nwait 1\n";
    }
    return RunGame(script, signedOutOptions + "--set ads.videoSeconds=1 " + options);
}

// The runs expected to show the advert are the third and the fifth. For the third, each = 2 and
// first = 17, so "game end" is answer 21, "ads" 22 and the wait for the result 23.
TEST(GameCommandsTest, FromTheThirdRunOnEverySecondEndShowsAFullScreenAdvertBeforeTheResult) {
    const GameRun run = FiveRuns("");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    ASSERT_EQ(run.answers.size(), 1u + 5u * 8u);
    for (int each = 0; each < 5; ++each) {
        const size_t first = 1 + 8 * static_cast<size_t>(each);
        const bool advert = each == 2 || each == 4;
        const nlohmann::json& ended = run.answers[first + 4];
        EXPECT_EQ(ended["save"]["playGameCount"], each + 1) << "every ended run counts";
        // Without an advert the result is open in the very answer to "game end"; with one it must
        // still be closed there.
        EXPECT_EQ(ended["panels"]["CelebratePanel"], !advert) << "run " << each + 1;
        // The tap's banner may still be up under the full-screen advert.
        const nlohmann::json showing = run.answers[first + 5]["sdk"]["showing"];
        EXPECT_EQ(std::count(showing.begin(), showing.end(), "FullScreenVideo"), advert ? 1 : 0)
            << "run " << each + 1 << ": " << showing.dump();
        // The one-second video lasts 90 ticks; asking for at least 60 leaves room for ticks that
        // do not count as waiting. Without an advert the condition holds at once and no frame
        // passes.
        const int waited = run.answers[first + 6]["frames"];
        if (advert) {
            EXPECT_GE(waited, 60) << "the result waits for the end of the advert";
        } else {
            EXPECT_EQ(waited, 0);
        }
    }
}

// With no advert to be had, the third and fifth runs must behave as the others do: the result
// opens within "game end", nothing is on screen and the wait takes no frame.
TEST(GameCommandsTest, AnAdvertThatFailsToLoadNeverHoldsTheResultBack) {
    const GameRun run = FiveRuns("--set ads.fill=false");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    for (int each = 0; each < 5; ++each) {
        const size_t first = 1 + 8 * static_cast<size_t>(each);
        EXPECT_EQ(run.answers[first + 4]["panels"]["CelebratePanel"], true) << "run " << each + 1;
        EXPECT_EQ(run.answers[first + 5]["sdk"]["showing"], nlohmann::json::array());
        EXPECT_EQ(run.answers[first + 6]["frames"], 0);
    }
    // The last answer but one is the fifth run's wait for the result, whose state sits under
    // "state". The runs count although no advert was shown.
    EXPECT_EQ(run.answers[run.answers.size() - 2]["state"]["save"]["playGameCount"], 5);
}

// The same checks run over a tap on the start object and over the driver's own command, so that
// scripts using "game start" see the screen a player would see.
TEST(GameCommandsTest, GameStartLeavesTheReadyFaceAsTheFirstTapDoes) {
    const std::string hud = "Game/UIRoot/FirstLayer/GamePanel/GameAnchor";
    for (const char* start : {"click Game/UIRoot/FirstLayer/GamePanel/GameAnchor/StartObj", "game start"}) {
        const GameRun run = RunGame(
            "wait 5\nuntil panels.LoadingPanel=false 30\ngame ready 1081\n"
            "until panels.GamePanel=true 30\n" +
            std::string(start) + "\nstep 9\ndump " + hud + "\nstate\n");
        ASSERT_EQ(run.exitCode, 0) << start << ": " << run.answers.back().dump();
        EXPECT_EQ(run.answers.back()["GameState"], "GameRunning") << start;
        // Looking names up with at() makes a missing child throw and fail the test, where
        // operator[] would add it as false and let it pass for hidden.
        std::map<std::string, bool> shown;
        for (const nlohmann::json& child : run.answers[run.answers.size() - 2]["object"]["children"])
            shown[child["name"]] = child["active"];
        for (const char* hidden : {"StartObj", "ReadyObj", "SongNameBG", "GoldBtn", "EquipBtn"})
            EXPECT_FALSE(shown.at(hidden)) << hidden << " after " << start;
        for (const char* running : {"ProgressBG", "ScoreText", "PerfectText"})
            EXPECT_TRUE(shown.at(running)) << running << " after " << start;
    }
}

// Errors are compared word for word, so a changed usage text must be changed here too. The last
// case waits for the tables first, since an unknown song can be told from the song table only once
// it is loaded; that gives two answers, hence the look at the last one.
TEST(GameCommandsTest, BadGameCommandsAreRefusedWithTheirUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"game\n", "usage: game ready ID | start | pause | resume | revive | end"},
        {"game fly\n", "unknown game action fly; game ready ID | start | pause | resume | revive | end"},
        {"game ready\n", "usage: game ready ID"},
        {"game ready soon\n", "the song id must be a whole number, not \"soon\""},
        {"game start now\n", "usage: game ready ID | start | pause | resume | revive | end"},
        {"game start\n", "game start: the run screen is not open"},
        {"state now\n", "state takes no arguments"},
        {"until tablesReady=true 10\ngame ready 99999\n", "there is no song 99999"},
    };
    for (const auto& [script, error] : cases) {
        const GameRun run = RunGame(script);
        EXPECT_EQ(run.exitCode, 1) << script;
        // back() on an empty list is undefined, so the test stops here if the game gave no answer.
        ASSERT_FALSE(run.answers.empty()) << script;
        EXPECT_EQ(run.answers.back()["error"], error) << script;
    }
}

}  // namespace
