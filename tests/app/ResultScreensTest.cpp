// The result, revive and free-gold screens on the built game, driven as a player would: the bot plays,
// the driver clicks the screens' buttons and the simulated adverts end in each of their ways.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The three prefixes end in a slash so that a child's path can be appended directly.
const std::string Result = "Game/UIRoot/SecondLayer/CelebratePanel/";
const std::string Die = "Game/UIRoot/SecondLayer/DiePanel/Dialog/";
const std::string Lack = "Game/UIRoot/SecondLayer/LackPanel/Dialog/";
// A signed-in store account lets the loading screen run through to a new player's first song (1090); short
// videos, an early close half a second in.
const std::string ResultOptions =
    "--set store.presetAccount=true --set ads.videoSeconds=2 --set ads.closeEarlySeconds=0.5";

// A driver script built line by line; every command answers once, so a line's number is its answer's.
class NumberedScript {
public:
    // Appends the commands (one per line) and returns the answer index of the last one.
    size_t Add(const std::string& commands) {
        // Each line counts as one command, and with it one answer, so the text must hold no blank
        // lines. The last line needs no line break of its own, as the loop adds it.
        std::istringstream lines(commands);
        std::string line;
        while (std::getline(lines, line)) {
            text += line + "\n";
            ++count;
        }
        // Answers count from 0. After Start has added its four commands the result is 3, the index
        // of the last until.
        return count - 1;
    }
    // Through the loading screen into a new player's first song, 1090, ready to play.
    size_t Start() {
        // Must come first in a script, because the later commands expect the run screen to be up.
        return Add(
            "until tablesReady=true 10\nstep 2\nuntil panels.LoadingPanel=false 60\nuntil "
            "panels.GamePanel=true 60");
    }
    // Then another song made ready, its audio arrived.
    size_t Ready(int songId) {
        // Calls Start itself, so a script uses one or the other. Start's four commands and the two
        // below make six, and the returned index is 5.
        Start();
        const std::string id = std::to_string(songId);
        return Add("game ready " + id + "\nuntil save.lastSongId=" + id + " 30");
    }
    [[nodiscard]] GameRun Run(const std::string& more = "") const {
        // The extra options go behind the common ones.
        return RunGame(text, ResultOptions + " " + more);
    }

private:
    std::string text;
    size_t count = 0;
};

// The save's entry for the song, or null.
nlohmann::json SongEntry(const nlohmann::json& save, int songId) {
    for (const nlohmann::json& entry : save["songList"])
        if (entry["songId"] == songId) return entry;
    // Null instead of a failure lets a test assert that the entry exists before it reads fields
    // from it.
    return nullptr;
}

// The indexes are gathered while the script is written; the game then runs once, and the answers
// are checked afterwards. A value stored from Add stays valid because commands are only appended.
TEST(ResultScreensTest, AWholeSongPaysItsStarGoldAndDiamondsRecordsTheBestAndReplays) {
    NumberedScript script;
    script.Start();
    script.Add("autoplay on\ngame start\nuntil GameState=GameEnd 400\nautoplay off");
    // The three seconds let the balance finish counting up before its text is read; the state
    // taken here is what the texts below are compared with.
    const size_t result = script.Add("until panels.CelebratePanel=true 30\nwait 3\nstate");
    const size_t reward = script.Add("text " + Result + "Card/Reward/RewardGoldText");
    const size_t score = script.Add("text " + Result + "Card/ScoreText");
    const size_t balance = script.Add("text " + Result + "TopBar/GoldBtn/GoldText");
    const size_t name = script.Add("text " + Result + "Card/SongName");
    const size_t stars = script.Add("dump " + Result + "Card/Star");
    const size_t replay =
        script.Add("click " + Result + "Card/ReplayBtn\nuntil panels.GamePanel=true 30\nstate");
    const GameRun run = script.Run();
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    const nlohmann::json& ended = run.answers[result];
    const int gold = ended["Gold"];
    EXPECT_EQ(ended["StarCount"], 3);
    // The run pays one gold for each diamond and 120 for its three stars: 50 diamonds would make
    // 170.
    EXPECT_EQ(gold, ended["diamonds"].get<int>() + 120);
    EXPECT_EQ(ended["save"]["totalGold"], gold) << "paid into a new save";
    const nlohmann::json entry = SongEntry(ended["save"], 1090);
    ASSERT_FALSE(entry.is_null());
    EXPECT_EQ(entry["starCount"], 3);
    EXPECT_EQ(entry["score"], ended["Score"]);
    EXPECT_EQ(run.answers[reward]["text"], "+" + std::to_string(gold));
    EXPECT_EQ(run.answers[score]["text"], std::to_string(ended["Score"].get<int>()));
    EXPECT_EQ(run.answers[balance]["text"], std::to_string(gold)) << "the balance, counted up";
    EXPECT_EQ(run.answers[name]["text"], "雷霆奔跑");
    const std::string starDump = run.answers[stars].dump();
    // The dump is searched as plain text: one sprite must not occur anywhere under the stars, the
    // other must.
    EXPECT_EQ(starDump.find("End_Star_001b"), std::string::npos) << starDump;
    EXPECT_NE(starDump.find("End_Star_001a"), std::string::npos) << starDump;

    const nlohmann::json& again = run.answers[replay];
    EXPECT_EQ(again["PlayingID"], 1090);
    EXPECT_EQ(again["GameState"], "GameReady");
    EXPECT_EQ(again["panels"]["CelebratePanel"], false);
}

// One script goes through three runs: a good one, a short worse one of the same song, and one of
// the next song that is ended only to bring up the result screen for the back button.
TEST(ResultScreensTest, AWorseRunKeepsTheBestButIsPaidAndNextAndBackLeadOn) {
    const std::string end = "game end\nuntil panels.CelebratePanel=true 60\nwait 1.5\nstate";
    NumberedScript script;
    script.Ready(1081);
    // Ending at 40 percent is meant to earn exactly one star, which the fatal check below confirms
    // before the worse run is measured against it.
    script.Add("autoplay on\ngame start\nuntil progress>=0.4 120");
    const size_t first = script.Add(end);
    // 90 frames stay far below the first run's length, so this run gets a lower score and no star.
    script.Add("click " + Result + "Card/ReplayBtn\nuntil panels.GamePanel=true 30\ngame start\nstep 90");
    const size_t second = script.Add(end);
    const size_t reward = script.Add("text " + Result + "Card/Reward/RewardGoldText");
    const size_t next = script.Add("click " + Result + "Card/NextBtn\nuntil panels.GamePanel=true 30\nstate");
    script.Add(end);
    const size_t back = script.Add("click " + Result + "TopBar/BackBtn\nstep 30\nstate");
    const GameRun run = script.Run();
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    const nlohmann::json& best = run.answers[first];
    ASSERT_EQ(best["StarCount"], 1);
    const int bestScore = best["Score"];
    EXPECT_EQ(best["save"]["totalGold"], best["Gold"]);

    const nlohmann::json& worse = run.answers[second];
    EXPECT_EQ(worse["StarCount"], 0);
    EXPECT_LT(worse["Score"].get<int>(), bestScore);
    // Gold adds up over both runs although the record does not change: 30 and then 5 would make
    // 35.
    EXPECT_EQ(worse["save"]["totalGold"], best["Gold"].get<int>() + worse["Gold"].get<int>())
        << "the worse run is paid all the same";
    const nlohmann::json entry = SongEntry(worse["save"], 1081);
    ASSERT_FALSE(entry.is_null());
    EXPECT_EQ(entry["starCount"], 1) << "the best stays";
    EXPECT_EQ(entry["score"], bestScore);
    EXPECT_EQ(run.answers[reward]["text"], "+" + std::to_string(worse["Gold"].get<int>()));

    EXPECT_EQ(run.answers[next]["PlayingID"], 1082) << "the song after it in the table";
    EXPECT_EQ(run.answers[next]["panels"]["CelebratePanel"], false);

    const nlohmann::json& list = run.answers[back];
    EXPECT_EQ(list["panels"]["CelebratePanel"], false);
    EXPECT_EQ(list["panels"]["SongPanel"], true);
    EXPECT_EQ(list["panels"]["CommonPanel"], true);
}

// The script takes the offer through its stages in one run: the countdown is sampled, two adverts
// end without a reward, a third revives, and the next death is refused. The order matters, since
// reviving closes the panel on which the earlier attempts depend.
TEST(ResultScreensTest, TheReviveOfferCountsDownRevivesOnlyForAWatchedAdvertAndRefusingEndsTheRun) {
    NumberedScript script;
    script.Ready(1081);
    script.Add("autoplay miss\ngame start\nuntil GameState=GameDie 60\nstep 2");
    struct Moment {
        size_t time;
        const char* shown;
        bool refuse;
    };
    std::vector<Moment> countdown;
    // The waits add up: the samples fall shortly after the panel opens, about 1.5 seconds later
    // and about 2.1 seconds later. The refuse button is expected only in the last of them.
    for (const auto& [wait, shown, refuse] :
         {std::tuple{"step 1", "4", false}, std::tuple{"wait 1.5", "3", false},
          std::tuple{"wait 0.6", "2", true}}) {
        script.Add(wait);
        const size_t time = script.Add("text " + Die + "Clock/Time");
        // Must directly follow the clock's command, because its answer is looked up as time + 1.
        script.Add("text " + Die + "NoBtn");
        countdown.push_back({time, shown, refuse});
    }
    // The advert lasts two seconds, so waiting three sees it through to its end before the state
    // is taken.
    const std::string advert = "click " + Die + "ContinueBtn\nwait 3\nstate";
    const size_t closedEarly = script.Add("ads outcome=closeEarly\n" + advert);
    const size_t failed = script.Add("ads outcome=error\n" + advert);
    const size_t revived = script.Add("ads outcome=reward\n" + advert);
    // The refuse button comes up about two seconds into the offer; clicking it sooner would find
    // it hidden.
    script.Add("game start\nuntil GameState=GameDie 60\nwait 2.1");
    const size_t refused = script.Add("click " + Die + "NoBtn\nuntil panels.CelebratePanel=true 30\nstate");
    const GameRun run = script.Run();
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    for (const Moment& moment : countdown) {
        SCOPED_TRACE(moment.shown);
        EXPECT_EQ(run.answers[moment.time]["text"], moment.shown);
        EXPECT_EQ(run.answers[moment.time + 1]["visible"], moment.refuse);
    }
    // Neither outcome may close the offer, and the next attempt in the script needs it still open.
    for (const size_t unrewarded : {closedEarly, failed}) {
        const nlohmann::json& state = run.answers[unrewarded];
        SCOPED_TRACE(unrewarded);
        EXPECT_EQ(state["GameState"], "GameDie");
        EXPECT_EQ(state["panels"]["DiePanel"], true);
    }
    EXPECT_EQ(run.answers[revived]["GameState"], "GameRevive");
    EXPECT_EQ(run.answers[revived]["panels"]["DiePanel"], false);
    EXPECT_EQ(run.answers[revived]["panels"]["GamePanel"], true);

    const nlohmann::json& over = run.answers[refused];
    EXPECT_EQ(over["GameState"], "GameEnd");
    EXPECT_EQ(over["panels"]["DiePanel"], false);
    // The run was started again after the revival, yet it counts as one game.
    EXPECT_EQ(over["save"]["playGameCount"], 1);
    EXPECT_FALSE(SongEntry(over["save"], 1081).is_null()) << "the result recorded the run";
}

// The dialog is tried with an advert closed early, with none to be had and with one watched to the
// end. The balance shows what each was worth: 0, 0 and then 500.
TEST(ResultScreensTest, TheFreeGoldDialogPaysFiveHundredOnlyForAWatchedAdvert) {
    NumberedScript script;
    // The last song cannot be downloaded here; its run is given up at once and its result leads on.
    script.Ready(1081);
    script.Add("game ready 1092\nuntil panels.TipPanel=true 30\ngame end");
    script.Add("until panels.CelebratePanel=true 30\nwait 2\nclick " + Result + "TopBar/GoldBtn\nwait 0.5");
    const std::string advert = "click " + Lack + "ADBtn\nwait 3\nstate";
    // The video held since start-up is closed early, and no new one can load.
    const size_t closedEarly = script.Add("ads fill=false outcome=closeEarly\n" + advert);
    // The setting from the command before still holds, so there is no fill and the click brings
    // only the tip.
    const size_t noFill = script.Add(advert);
    // The first click finds no video ready and starts a load; the second shows the loaded video.
    script.Add("ads fill=true outcome=reward\n" + advert);
    // Add returns the last line's index, so this is the state after the dialog has closed, not the
    // one three seconds after the click.
    const size_t paid = script.Add(advert + "\nuntil panels.LackPanel=false 30\nstate");
    // The dialog is opened once more, and the press at (540, 150) lands beside it. Nothing is paid
    // for this, so the balance has to stay at 500.
    const size_t backdrop =
        script.Add("click " + Result + "TopBar/GoldBtn\nwait 0.5\npress 540 150\nrelease\nstep 2\nstate");
    const size_t wrapped =
        script.Add("click " + Result + "Card/NextBtn\nuntil panels.GamePanel=true 30\nstate");
    // The song server is pointed at the local machine, so the script does not depend on a download
    // from the real one.
    const GameRun run = script.Run("--set song.serverBaseAddress=https://127.0.0.1:9");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    EXPECT_EQ(run.answers[closedEarly]["save"]["totalGold"], 0);
    EXPECT_EQ(run.answers[closedEarly]["panels"]["LackPanel"], true) << "it stays for another try";
    EXPECT_EQ(run.answers[noFill]["save"]["totalGold"], 0);
    EXPECT_EQ(run.answers[noFill]["tip"], "广告还在准备中!");
    EXPECT_EQ(run.answers[paid]["save"]["totalGold"], 500);
    EXPECT_EQ(run.answers[paid]["panels"]["LackPanel"], false);
    EXPECT_EQ(run.answers[paid]["panels"]["CelebratePanel"], true);

    EXPECT_EQ(run.answers[backdrop]["panels"]["LackPanel"], false) << "a tap beside the dialog closes it";
    EXPECT_EQ(run.answers[backdrop]["save"]["totalGold"], 500);

    EXPECT_EQ(run.answers[wrapped]["PlayingID"], 1081) << "after the last song comes the first";
}

// The third run ends with a full-screen advert before its result; the run's banner, still up beneath it, is
// covered until the advert ends, and then leaves with the run screen as after any run.
TEST(ResultScreensTest, TheAdvertAfterTheThirdRunCoversTheBannerWhileItShows) {
    const std::string banner = "dump AdsSdk/Overlay/Banner";
    NumberedScript script;
    script.Start();
    script.Add("autoplay on");
    // Two runs are played and given up first, as the advert is due after the third. The wait gives
    // the result screen time before its replay button is clicked.
    for (int replay = 0; replay < 2; ++replay)
        script.Add("game start\nstep 30\ngame end\nuntil panels.CelebratePanel=true 60\nwait 1.5\nclick " +
                   Result + "Card/ReplayBtn\nuntil panels.GamePanel=true 30");
    const size_t running = script.Add("game start\nstep 30\n" + banner);
    // The order of the last two commands counts: the dump is the answer at this index and the
    // advert state the one before it. Five frames after the end the advert is still showing.
    const size_t advert = script.Add("game end\nstep 5\nads\n" + banner);
    const size_t result = script.Add("until panels.CelebratePanel=true 60\nads");
    const GameRun run = script.Run();
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    EXPECT_EQ(run.answers[running]["object"]["activeInTree"], true);
    // The banner is still listed as showing while its object is inactive: it is covered, not taken
    // down.
    EXPECT_EQ(run.answers[advert - 1]["sdk"]["showing"], nlohmann::json({"Banner", "FullScreenVideo"}));
    EXPECT_EQ(run.answers[advert]["object"]["activeInTree"], false) << "nothing shows through the advert";
    // Once the result is up, both the advert and the banner have gone.
    EXPECT_EQ(run.answers[result]["sdk"]["showing"], nlohmann::json::array());
}

}  // namespace
