// The autoplay bot plays catalogue songs through the built game's driver, steering with the real pointer,
// or as a keyboard player with Space and held arrow keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "support/Files.h"
#include "support/GameProcess.h"
#include "support/Mp3Frames.h"
#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// What the bands of the hit count give for `hits` hits in a row.
int BandScore(int hits) {
    int score = 0;
    // Hits 1 to 10 count one each, 11 to 20 two and later ones three, so 25 hits give 10 + 20 + 15
    // = 45. No hits give 0.
    for (int count = 1; count <= hits; ++count) score += count <= 10 ? 1 : (count <= 20 ? 2 : 3);
    return score;
}

// Nobody is signed in at the store: the loading screen waits at its login button and leaves the runs to the
// script.
constexpr const char* signedOut = "--set store.presetAccount=false";

// The song made ready and its audio arrived.
std::string Ready(int songId) {
    // These three commands give answers 0 to 2, and the tests count on it: answer 1 is the reply
    // to "game ready", and a test's own first command is answer 3. A command added here shifts the
    // indices used below.
    return "until tablesReady=true 10\ngame ready " + std::to_string(songId) +
           "\nuntil panels.GamePanel=true 30\n";
}

TEST(AutoplayBotTest, TheBotTakesAWholeSongForThreeStarsAndTheBandsScore) {
    const GameRun run =
        RunGame(Ready(1090) + "autoplay on\ngame start\nuntil GameState=GameEnd 400\nstate\n", signedOut);
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& ready = run.answers[1];
    const nlohmann::json& end = run.answers.back();
    const int blocks = ready["blockTotal"];
    // More than a hundred blocks take the run well into the third band, so the score check below
    // covers all three.
    ASSERT_GT(blocks, 100);
    EXPECT_EQ(end["hits"], blocks);
    EXPECT_EQ(end["misses"], 0);
    EXPECT_EQ(end["BloodValue"], 3);
    EXPECT_EQ(end["StarCount"], 3);
    EXPECT_EQ(end["Score"], BandScore(blocks));
    EXPECT_GT(end["diamonds"].get<int>(), 15) << "the bot follows the weave of the dash";
    // The diamond count is not fixed here, so the gold is checked against whatever the run
    // collected, plus a constant 120.
    EXPECT_EQ(end["Gold"], end["diamonds"].get<int>() + 120);
    EXPECT_EQ(end["save"]["levelCount"], 1);
    EXPECT_EQ(end["save"]["playGameCount"], 1);
    EXPECT_EQ(end["panels"]["CelebratePanel"], true);
    EXPECT_EQ(end["tip"], "") << "dropping the finished download inside a tick tells nobody of a failure";
    EXPECT_EQ(end["panels"]["TipPanel"], false);
    EXPECT_GE(end["totalTime"].get<double>(), ready["levelTime"].get<double>() + 3.0) << "the dash ran";
}

// The script has no "game start": only the bot's key press can start this run. Answer 5 is the
// state asked for three steps after the bot is switched on.
TEST(AutoplayBotTest, SpaceStartsARunAndHeldArrowKeysSteerItToThreeStars) {
    const GameRun run = RunGame(
        Ready(1090) + "autoplay keys\nstep 3\nstate\nuntil GameState=GameEnd 400\nstate\n", signedOut);
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    EXPECT_EQ(run.answers[5]["GameState"], "GameRunning") << "the bot's Space tapped the run screen";
    const nlohmann::json& end = run.answers.back();
    EXPECT_EQ(end["StarCount"], 3);
    // Unlike the pointer bot, the keyboard player may miss blocks here, so neither a full hit
    // count nor an untouched BloodValue is asked for.
    EXPECT_GE(end["BloodValue"].get<int>(), 0) << "alive to the end";
    EXPECT_GT(end["hits"].get<int>(), 0);
    EXPECT_GT(end["diamonds"].get<int>(), 0) << "the arrows follow the dash too";
}

TEST(AutoplayBotTest, MissingEveryBlockDiesOnTheFourthMissAndAReviveGoesOnUntilTheNext) {
    // After the three answers of Ready come autoplay 3, start 4, the death 5, the wait 6, its
    // state 7, the revive 8, another wait 9, its state 10, the second start 11 and the second
    // death 12. The reply to "until" holds the run's values under "state", while "state" and "game
    // revive" give them directly.
    const GameRun run = RunGame(Ready(1081) +
                                    "autoplay miss\ngame start\nuntil GameState=GameDie 60\nstep 90\nstate\n"
                                    "game revive\nstep 30\nstate\ngame start\nuntil GameState=GameDie 60\n",
                                signedOut);
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& death = run.answers[5]["state"];
    EXPECT_EQ(death["misses"], 4);
    EXPECT_EQ(death["hits"], 0);
    // A run without a miss ends with 3, and each miss takes one away: 2, 1, 0, then -1 on the
    // fourth, which is death.
    EXPECT_EQ(death["BloodValue"], -1);
    EXPECT_EQ(death["panels"]["DiePanel"], true);
    const nlohmann::json& waiting = run.answers[7];
    EXPECT_EQ(waiting["totalTime"], death["totalTime"]) << "nothing runs on the revive screen";
    EXPECT_EQ(waiting["musicPlaying"], false);
    const nlohmann::json& revived = run.answers[10];
    EXPECT_EQ(run.answers[8]["GameState"], "GameRevive");
    EXPECT_EQ(revived["GameState"], "GameRevive") << "waiting for the tap";
    EXPECT_EQ(revived["totalTime"], death["totalTime"]);
    EXPECT_EQ(revived["panels"]["GamePanel"], true);
    const nlohmann::json& again = run.answers[12]["state"];
    EXPECT_EQ(again["misses"], 5) << "the next miss kills";
    // The revive does not refill the value: it stays at -1, so a single further miss brings -2 and
    // ends the run again.
    EXPECT_EQ(again["BloodValue"], -2);
    EXPECT_GT(again["totalTime"].get<double>(), death["totalTime"].get<double>());
    EXPECT_EQ(again["hits"], 0);
}

// Headless, nothing is mixed and no particle is made; what the run does must not depend on that.
TEST(AutoplayBotTest, ARunDrawnOffScreenPlaysExactlyAsOneThatIsNotDrawn) {
    // Both runs get the same script and the same frame rate and differ only in the drawing
    // options, so a difference in a field comes from the drawing.
    const std::string script = Ready(1087) + "autoplay on\ngame start\nwait 25\nstate\n";
    const std::string options = std::string(signedOut) + " --fps 30";
    const GameRun headless = RunGame(script, options);
    const GameRun drawn = RunGame(script, options + " --render --screen 180x320");
    ASSERT_EQ(headless.exitCode, 0) << headless.answers.back().dump();
    ASSERT_EQ(drawn.exitCode, 0) << drawn.answers.back().dump();
    const nlohmann::json& quiet = headless.answers.back();
    const nlohmann::json& seen = drawn.answers.back();
    // Over twenty hits makes sure the comparison is of a run that really played, with the score
    // already in its last band.
    ASSERT_GT(quiet["hits"].get<int>(), 20);
    for (const char* field : {"Score", "hits", "misses", "diamonds", "blockIndex", "totalTime", "levelTime",
                              "musicSeconds", "musicPlaying", "BloodValue", "Gold"})
        EXPECT_EQ(quiet[field], seen[field]) << field;
}

// The dash begins a tenth of a second after the last block, so a level ending on an obstacle puts that
// obstacle where the character runs after the dash's diamonds.
TEST(AutoplayBotTest, ALevelEndingOnAnObstacleInsideTheDashIsPlayedWithoutAMiss) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path song = folder.Path() / "short.mp3";
    const std::filesystem::path data = folder.Path() / "data";
    // Twenty seconds of a generated song keep the level short, since it is played to its end once
    // for each case below.
    testsupport::WriteFile(
        song, testsupport::FirstSeconds(
                  engine::ReadWholeFile(std::string(LUMATREK_BUILD_DIR) + "/data/synth/1081.mp3").ValueOr({}),
                  20.0));
    const testsupport::CommandRun added = testsupport::RunCommand(std::string(LUMATREK_EXE) + " --add-song " +
                                                                  song.string() + " --data " + data.string());
    ASSERT_EQ(added.exitCode, 0) << added.output;
    const std::filesystem::path level = data / "AddedSongs" / "100000.csv";
    const std::string rows = engine::ReadWholeFile(level).ValueOr({});
    // The search starts at the last character but one, to pass over the newline that ends the
    // file. For "a\nb\n", four characters long, it starts at 2, finds the newline at 1 and gives
    // 2, the start of "b".
    const size_t lastRow = rows.find_last_of('\n', rows.size() - 2) + 1;
    std::istringstream cells(rows.substr(lastRow));
    std::string id;
    std::string time;
    // Only the first two cells, id and time, are kept from the old last row; the new row puts an
    // obstacle at that same moment.
    std::getline(cells, id, ',');
    std::getline(cells, time, ',');
    // The obstacle to either side of its block, and the block across the track.
    const struct {
        const char* posx;
        const char* side;
    } cases[] = {{"0.6", "-1"}, {"1.2", "-1"}, {"-0.6", "1"}, {"-1.2", "1"}, {"0", "1"}};
    for (const auto& each : cases) {
        // The level is written afresh from the unchanged rows each time, so one case's obstacle
        // never stays for the next.
        testsupport::WriteFile(
            level, rows.substr(0, lastRow) + id + "," + time + ",21," + each.posx + ",1," + each.side + "\n");
        const GameRun run =
            RunGame(Ready(100000) + "autoplay on\ngame start\nuntil GameState=GameEnd 400\nstate\n",
                    std::string(signedOut) + " --data " + data.string());
        ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
        // The block total is read from this run's own "game ready" reply, so it matches the level
        // as just rewritten.
        const int blocks = run.answers[1]["blockTotal"];
        const nlohmann::json& end = run.answers.back();
        EXPECT_EQ(end["hits"], blocks) << each.posx << " " << each.side;
        EXPECT_EQ(end["misses"], 0) << each.posx << " " << each.side;
        EXPECT_GT(end["diamonds"].get<int>(), 15) << each.posx << " " << each.side;
    }
}

TEST(AutoplayBotTest, ItRefusesAnUnknownMode) {
    // No song is made ready first: the mode word is refused whatever screen the game is on.
    const GameRun run = RunGame("autoplay sometimes\n");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["error"], "usage: autoplay on|miss|keys|off, not sometimes");
}

}  // namespace
