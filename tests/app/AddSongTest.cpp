// The player's own songs through the built game: lumatrek --add-song and --remove-song, the driver's song
// commands, a whole run of an added song by the autoplay bot, restarts, an open game beside the command
// line, and an add killed part-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "support/DriverSession.h"
#include "support/Files.h"
#include "support/GameProcess.h"
#include "support/Mp3Frames.h"
#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The save checks below expect just the songs a test has played, so the game starts without the
// preset account.
constexpr const char* withoutAccount = "--set store.presetAccount=false";

// An unreadable file gives empty bytes, so the trouble shows up later, when a test tries to add
// the song.
std::string CatalogueSong() {
    const std::filesystem::path song = std::filesystem::path(LUMATREK_BUILD_DIR) / "data/synth/1081.mp3";
    return engine::ReadWholeFile(song).ValueOr({});
}

// Each test gets a fresh fixture and so its own scratch folder. All processes started within one
// test share its data folder, which is what lets a later start see what an earlier one stored.
class AddSongTest : public ::testing::Test {
protected:
    AddSongTest() {
        // Twenty seconds of a catalogue song keep the run short.
        testsupport::WriteFile(shortSong, testsupport::FirstSeconds(CatalogueSong(), 20.0));
    }

    // The options pass through a shell, so paths with spaces need quotes, as shortSong does.
    // Standard error is merged into the output because the tests look for failure reasons there.
    [[nodiscard]] testsupport::CommandRun Lumatrek(const std::string& options) const {
        return testsupport::RunCommand(std::string(LUMATREK_EXE) + " " + options + " --data " +
                                       data.string() + " 2>&1");
    }

    // Every call is a new process that reads its state from disk. Answers come in the order of the
    // script's lines, so answers[1] belongs to the second command.
    [[nodiscard]] GameRun Game(const std::string& script) const {
        return RunGame(script, "--data " + data.string() + " " + withoutAccount);
    }

    // The files of the library's folder but its lock.
    [[nodiscard]] std::set<std::string> StoredFiles() const {
        std::set<std::string> names;
        // With an error code the iterator does not throw for a missing folder; it is simply empty,
        // so a library never written to compares equal to the empty set.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(data / "AddedSongs", ignored)) {
            if (entry.path().filename() != ".lock") names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Must stay the first member: the two paths below are built from it, and members are
    // initialised in the order of declaration.
    const testsupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path shortSong = folder.Path() / "short song.mp3";
};

TEST_F(AddSongTest, AnAddedSongPlaysToThreeStarsAndARestartKeepsItWithItsBest) {
    const testsupport::CommandRun added =
        Lumatrek("--add-song '" + shortSong.string() + "' --name 'Short Run'");
    ASSERT_EQ(added.exitCode, 0) << added.output;
    // Length and tempo are fixed by the input, while the difficulty is left open to any of the
    // three levels.
    EXPECT_TRUE(std::regex_search(
        added.output, std::regex("added 100000: Short Run \\(0:20, (Easy|Normal|Hard), 120 bpm\\)")))
        << added.output;

    const GameRun run = Game(
        "until tablesReady=true 10\ngame ready 100000\nuntil panels.GamePanel=true 30\nautoplay on\ngame "
        "start\nuntil GameState=GameEnd 400\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& ready = run.answers[1];
    const nlohmann::json& end = run.answers.back();
    EXPECT_EQ(ready["PlayingID"], 100000);
    // Without a lower bound, a song with no blocks would pass the next check with zero hits out of
    // zero.
    ASSERT_GT(ready["blockTotal"].get<int>(), 40);
    EXPECT_EQ(end["hits"], ready["blockTotal"]);
    EXPECT_EQ(end["StarCount"], 3);
    EXPECT_EQ(end["panels"]["CelebratePanel"], true);
    EXPECT_EQ(end["tip"], "");

    // A second process proves that the song, its best result and the next id were stored and not
    // just held in memory.
    const GameRun later = Game("song list\nsave\n");
    ASSERT_EQ(later.exitCode, 0);
    const nlohmann::json& songs = later.answers[0]["songs"];
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0]["name"], "Short Run");
    EXPECT_EQ(later.answers[0]["nextId"], 100001);
    const nlohmann::json& save = later.answers[1]["save"];
    EXPECT_EQ(save["lastSongId"], 100000);
    ASSERT_EQ(save["songList"].size(), 1u);
    EXPECT_EQ(save["songList"][0]["songId"], 100000);
    EXPECT_EQ(save["songList"][0]["starCount"], 3);
    EXPECT_EQ(save["songList"][0]["score"], end["Score"]);
}

TEST_F(AddSongTest, RemovalTakesTheSongAndItsFilesAndTheIdIsNotGivenAgain) {
    ASSERT_EQ(Lumatrek("--add-song '" + shortSong.string() + "'").exitCode, 0);
    // The driver splits on spaces; the file is given without them.
    std::filesystem::copy_file(shortSong, folder.Path() / "short.mp3");
    // The removal comes before the second add, so an id counted from the songs present would be
    // 100000 again; the expected 100001 shows that the counter moves on.
    const GameRun removed = Game("song remove 100000\nsong list\nsong add " +
                                 (folder.Path() / "short.mp3").string() + " Second One\nsong list\n");
    ASSERT_EQ(removed.exitCode, 0) << removed.answers.back().dump();
    EXPECT_EQ(removed.answers[0]["removed"], 100000);
    EXPECT_TRUE(removed.answers[1]["songs"].empty());
    EXPECT_EQ(removed.answers[2]["song"]["id"], 100001);
    EXPECT_EQ(removed.answers[2]["song"]["name"], "Second One");
    // Four per cent either way accepts a tempo from 115.2 to 124.8.
    EXPECT_NEAR(removed.answers[2]["song"]["bpm"].get<double>(), 120.0, 120.0 * 0.04) << "the tempo heard";
    EXPECT_EQ(StoredFiles(), (std::set<std::string>{"100001.csv", "100001.mp3", "index.json"}));

    const testsupport::CommandRun fromTerminal = Lumatrek("--remove-song 100001");
    EXPECT_EQ(fromTerminal.exitCode, 0) << fromTerminal.output;
    EXPECT_EQ(StoredFiles(), (std::set<std::string>{"index.json"}));
    // Removing the same id twice must fail with a reason, not pass silently.
    const testsupport::CommandRun again = Lumatrek("--remove-song 100001");
    EXPECT_NE(again.exitCode, 0);
    EXPECT_NE(again.output.find("no added song has the id 100001"), std::string::npos) << again.output;
}

TEST_F(AddSongTest, BadInputExitsWithItsReasonAndStoresNothing) {
    testsupport::WriteFile(folder.Path() / "page.mp3", "<html>not found</html>");
    const struct {
        std::string options;
        std::string reason;
    } cases[] = {
        {"--add-song " + (folder.Path() / "page.mp3").string(), "the file is not an MP3"},
        {"--add-song " + (folder.Path() / "missing.mp3").string(), "the file cannot be read"},
        {"--name 'No Song'", "--name goes with --add-song"},
    };
    // All cases share one data folder, and it is checked after each, so a file left behind is
    // reported under the options that caused it.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.options);
        const testsupport::CommandRun run = Lumatrek(each.options);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(each.reason), std::string::npos) << run.output;
        EXPECT_EQ(StoredFiles(), std::set<std::string>{});
    }
    // The same bad file through the driver: the reason arrives in the answer's error field, and
    // the failed command also sets the exit code.
    const GameRun driven = Game("song add " + (folder.Path() / "page.mp3").string() + "\n");
    EXPECT_EQ(driven.exitCode, 1);
    ASSERT_EQ(driven.answers.size(), 1u);
    EXPECT_EQ(driven.answers[0]["ok"], false);
    EXPECT_NE(driven.answers[0]["error"].get<std::string>().find("the file is not an MP3"),
              std::string::npos);
}

TEST_F(AddSongTest, AnOpenGameFollowsTheCommandLinesAddsAndRemovalsAndTheSameFileIsAddedOnce) {
    testsupport::DriverSession game({"--data", data.string(), "--set", "store.presetAccount=false"});
    ASSERT_EQ(game.Send("until tablesReady=true 10")["ok"], true);
    const testsupport::CommandRun added = Lumatrek("--add-song '" + shortSong.string() + "'");
    ASSERT_EQ(added.exitCode, 0) << added.output;
    // The add was made by another process; the open game needs some time to notice the changed
    // library.
    game.Send("wait 1.5");
    const nlohmann::json listed = game.Send("song list");
    ASSERT_EQ(listed["songs"].size(), 1u) << listed.dump();
    EXPECT_EQ(listed["songs"][0]["id"], 100000) << "the open game sees the command line's add";
    // Makes the added song the last one played, so the running game holds a reference to it when
    // the command line removes it.
    game.Send("game ready 100000");
    EXPECT_EQ(game.Send("until panels.GamePanel=true 30")["state"]["save"]["lastSongId"], 100000);

    const testsupport::CommandRun twice = Lumatrek("--add-song '" + shortSong.string() + "'");
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_NE(twice.output.find("the song is already added: 100000"), std::string::npos) << twice.output;

    ASSERT_EQ(Lumatrek("--remove-song 100000").exitCode, 0);
    game.Send("wait 1.5");
    EXPECT_EQ(game.Send("song list")["songs"].size(), 0u);
    // A change of the save after the removal stores the whole record again.
    EXPECT_EQ(game.Send("gold 5")["ok"], true);
    EXPECT_EQ(game.Quit(), 0);
    // A fresh start reads what the closed game wrote last, so a stale id kept in its memory would
    // show up here.
    const GameRun after = Game("save\n");
    ASSERT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.answers[0]["save"]["lastSongId"], 1090) << "the running game did not bring the song back";
}

// Starts `lumatrek --add-song`, waits for its first line of progress, lets it run `delay` more and kills it.
void KillAddPartWay(const std::filesystem::path& mp3, const std::filesystem::path& data,
                    std::chrono::milliseconds delay) {
    // The pipe carries the child's standard output, which tells the parent when the add is under
    // way.
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(LUMATREK_EXE, LUMATREK_EXE, "--add-song", mp3.c_str(), "--data", data.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves at once, without running the test process's
        // exit handlers in the forked copy.
        _exit(127);
    }
    // The parent's copy of the write end must be closed, or the read below would never see the end
    // of the stream if the child quits without printing a line.
    close(out[1]);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
    }
    std::this_thread::sleep_for(delay);
    // A child that has already finished stays a zombie until waitpid, so its process id cannot
    // have passed to another process.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Closed after the wait, so that a child still printing is not ended early by a broken pipe.
    close(out[0]);
}

TEST_F(AddSongTest, AnAddKilledPartWayLeavesNoHalfSongAfterTheNextStart) {
    // Three and a half minutes: the add takes long enough to be cut at several points, the last ones near or
    // after its end.
    const std::filesystem::path longSong = folder.Path() / "long.mp3";
    testsupport::WriteFile(longSong, testsupport::Repeated(CatalogueSong(), 2));
    // The rounds share one data folder, and an add that finished before its kill leaves its song
    // there. The expected files are therefore worked out from the listing in each round.
    for (const int delay : {0, 200, 500, 800, 1100}) {
        SCOPED_TRACE(delay);
        KillAddPartWay(longSong, data, std::chrono::milliseconds(delay));
        const GameRun next = Game("song list\n");
        ASSERT_EQ(next.exitCode, 0);
        // Whatever the kill left, the start kept only whole songs: each listed one with both its files.
        std::set<std::string> expected;
        for (const nlohmann::json& song : next.answers[0]["songs"]) {
            expected.insert(std::to_string(song["id"].get<int>()) + ".mp3");
            expected.insert(std::to_string(song["id"].get<int>()) + ".csv");
        }
        // A kill before the first store may leave no index at all, so it is expected only where it
        // exists.
        if (std::filesystem::exists(data / "AddedSongs" / "index.json")) expected.insert("index.json");
        EXPECT_EQ(StoredFiles(), expected);
    }
    // After the interrupted adds the library must still accept a song, which a leftover lock or a
    // broken index would prevent.
    const testsupport::CommandRun added = Lumatrek("--add-song '" + shortSong.string() + "'");
    EXPECT_EQ(added.exitCode, 0) << added.output;
}

}  // namespace
