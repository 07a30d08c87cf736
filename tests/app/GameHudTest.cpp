// The run screen in the built game, driven as a player would: the tap that starts the run, the autoplay
// bot's finger on the track, the pause button and its countdown, the exit, and the skin chooser of a
// returning player.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The path ends in a slash, so that child names can be appended directly.
const std::string HudPanel = "Game/UIRoot/FirstLayer/GamePanel/";

// A driver script whose answers are found again by the labels given to their commands.
class Script {
public:
    // A label stores the index its command's answer will have, which holds as long as each Add is
    // one command giving one answer; two commands joined by a line break would shift the labels
    // after them. A label used twice points to its later command.
    Script& Add(const std::string& command, const std::string& label = "") {
        if (!label.empty()) labels[label] = count;
        text += command + "\n";
        ++count;
        return *this;
    }
    // Past the start-up splash and the loading screen (which leads a new player into a run of the last
    // song, a returning one to the song list), the song made ready and its audio arrived (the download
    // panel closes then): the ready face is up.
    Script& Ready(int songId) {
        // This adds six unlabelled answers, which is why the tests look answers up by label
        // instead of by number. The loading panel must be gone before "game ready", or the run it
        // starts for a new player could come in between.
        return Add("wait 5")
            .Add("until panels.LoadingPanel=false 30")
            .Add("until tablesReady=true 10")
            .Add("game ready " + std::to_string(songId))
            .Add("until panels.DownLoadPanel=false 30")
            .Add("until panels.GamePanel=true 30");
    }
    [[nodiscard]] const std::string& Text() const { return text; }
    // An unknown label throws from at(), being a mistake in the test itself. A label beyond the
    // answers, as when the run ended early, records a failure and gives an empty object. The
    // reference points into the run or into this script, so both must outlive it.
    [[nodiscard]] const nlohmann::json& Answer(const GameRun& run, const std::string& label) const {
        const size_t at = labels.at(label);
        EXPECT_LT(at, run.answers.size()) << label;
        return at < run.answers.size() ? run.answers[at] : empty;
    }

private:
    std::string text;
    std::map<std::string, size_t> labels;
    // Counts the commands added so far, which is also the index of the next answer.
    size_t count = 0;
    const nlohmann::json empty = nlohmann::json::object();
};

// The object of a "dump PATH" answer, or a child of it by its path below.
const nlohmann::json& Below(const nlohmann::json& object, const std::string& path) {
    // A pointer does the walking, since a reference could not be moved on to the next child. An
    // empty path returns the object itself.
    const nlohmann::json* at = &object;
    size_t start = 0;
    // For "ProgressBG/ProgressBar" the first pass finds the slash at 10 and takes "ProgressBG";
    // the next starts at 11, finds no slash, takes the rest and leaves the loop. A slash at the
    // end of the path is harmless, as start then equals the length.
    while (start < path.size()) {
        const size_t end = path.find('/', start);
        const std::string name =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const nlohmann::json* found = nullptr;
        // The search goes on after a match, so among children of the same name the last one is
        // taken.
        for (const nlohmann::json& child : (*at)["children"])
            if (child["name"] == name) found = &child;
        if (found == nullptr) {
            static const nlohmann::json missing = nlohmann::json::object();
            ADD_FAILURE() << "no " << name << " below " << (*at)["path"];
            return missing;
        }
        at = found;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return *at;
}

// Finds a component by its type rather than its position, so that the checks do not depend on the
// order of components. If an object has two of the type, the first is returned.
const nlohmann::json& ComponentOf(const nlohmann::json& object, const std::string& type) {
    for (const nlohmann::json& component : object["components"])
        if (component["type"] == type) return component;
    static const nlohmann::json missing = nlohmann::json::object();
    ADD_FAILURE() << "no " << type << " on " << object["path"];
    return missing;
}

// The sprite names of the images below a dumped object, in child order.
std::vector<std::string> Sprites(const nlohmann::json& object) {
    // Each child gives one entry, so comparing the whole list checks the number of images as well
    // as their sprites.
    std::vector<std::string> names;
    for (const nlohmann::json& child : object["children"])
        names.push_back(ComponentOf(child, "Image")["sprite"]["name"]);
    return names;
}

// The skin models under the characters' container that are shown.
std::vector<std::string> ShownSkins(const nlohmann::json& players) {
    std::vector<std::string> names;
    // A model counts as shown only if its parents are active too, which is what activeInTree tells
    // and "active" does not.
    for (const nlohmann::json& child : players["children"])
        if (child["activeInTree"] == true) names.push_back(child["name"]);
    return names;
}

// A data folder where one run has been played (and given up), so the next run is a returning player's.
void PlayOnce(const std::filesystem::path& data) {
    // ASSERT_EQ needs a function that returns void, and its failure leaves this helper but not the
    // calling test. The data folder is the whole result: later launches with the same folder find
    // the saved run in it.
    Script script;
    script.Ready(1081).Add("click " + HudPanel + "GameAnchor/StartObj").Add("step 9").Add("game end");
    // Waiting for the result screen lets the end of the run finish before the script, and with it
    // the game, ends.
    script.Add("until panels.CelebratePanel=true 30");
    const GameRun run = RunGame(script.Text(), "--data " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
}

TEST(GameHudTest, TheTapStartsTheRunAndTheScreenFollowsTheBotsScoreHeartsAndProgress) {
    Script script;
    // The bot is switched on before the tap, so that it steers from the first block. The tap goes
    // through the real start object, and its "hit" answer shows that nothing lay over it.
    script.Ready(1081)
        .Add("autoplay on")
        .Add("click " + HudPanel + "GameAnchor/StartObj", "tap")
        .Add("state", "started")
        .Add("wait 10")
        .Add("state", "running")
        .Add("text " + HudPanel + "GameAnchor/ScoreText", "score")
        .Add("text " + HudPanel + "GameAnchor/PerfectText/ComboText", "line")
        .Add("dump " + HudPanel + "GameAnchor", "hud")
        .Add("until GameState=GameEnd 400")
        .Add("state", "end")
        .Add("text " + HudPanel + "GameAnchor/ScoreText", "final");
    const GameRun run = RunGame(script.Text());
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    EXPECT_EQ(script.Answer(run, "tap")["hit"], HudPanel + "GameAnchor/StartObj");
    EXPECT_EQ(script.Answer(run, "started")["GameState"], "GameRunning");

    const nlohmann::json& running = script.Answer(run, "running");
    const int hits = running["hits"];
    // Enough hits are needed for the score, combo and progress checks below to mean anything;
    // after ten seconds of play there must be more than ten.
    ASSERT_GT(hits, 10);
    EXPECT_EQ(running["misses"], 0);
    const nlohmann::json& score = script.Answer(run, "score");
    EXPECT_EQ(score["visible"], true);
    // The shown number may lag behind the score but never run ahead of it, so it is checked from
    // both sides: with a score of 50, anything from 47 to 50 passes.
    const int shown = std::stoi(score["text"].get<std::string>());
    EXPECT_LE(shown, running["Score"].get<int>());
    EXPECT_GE(shown, running["Score"].get<int>() - 3) << "at most the last hit's pulse behind";
    const nlohmann::json& line = script.Answer(run, "line");
    EXPECT_EQ(line["visible"], true);
    // The "<" that opens the closing tag is part of the search, so that 12 hits do not match a
    // text saying X120. With no misses, the combo equals the number of hits.
    EXPECT_NE(line["text"].get<std::string>().find("连击 X" + std::to_string(hits) + "<"), std::string::npos)
        << line["text"] << " after " << hits << " hits in a row";

    const nlohmann::json& hud = script.Answer(run, "hud")["object"];
    EXPECT_EQ(Sprites(Below(hud, "Blood")),
              (std::vector<std::string>{"Start_Heart_001a", "Start_Heart_001a", "Start_Heart_001a"}));
    // The bar may differ from the progress in the state by two hundredths.
    const double fill = ComponentOf(Below(hud, "ProgressBG/ProgressBar"), "Image")["fillAmount"];
    EXPECT_NEAR(fill, running["progress"].get<double>(), 0.02);
    const std::vector<std::string> stars = Sprites(Below(hud, "ProgressBG/Star"));
    // With a StarCount of 2, the stars at 0 and 1 must have the 001a sprite and the later ones
    // 001b.
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i], static_cast<int>(i) < running["StarCount"].get<int>() ? "Start_Star_001a"
                                                                                  : "Start_Star_001b")
            << i;
    }
    for (const char* hidden : {"StartObj", "ReadyObj", "SongNameBG", "GoldBtn", "EquipBtn", "PauseBtn"})
        EXPECT_EQ(Below(hud, hidden)["active"], false) << hidden << " (a first run has no pause button)";

    const nlohmann::json& end = script.Answer(run, "end");
    // Hits equal to the number of blocks mean that not one was lost, which would happen if a part
    // of the screen caught the finger meant for the track.
    EXPECT_EQ(end["hits"], running["blockTotal"]) << "the screen never took the bot's finger";
    EXPECT_EQ(end["misses"], 0);
    EXPECT_EQ(end["panels"]["CelebratePanel"], true);
    // At the end the shown score must have caught up: here it is compared exactly, without the
    // allowance made during the run.
    EXPECT_EQ(script.Answer(run, "final")["text"], std::to_string(end["Score"].get<int>()));
}

// The bot is told to miss, and the script stops at the first miss to dump the panel while the
// flash is still on. The pause comes only after that dump.
TEST(GameHudTest, AMissEmptiesAHeartFlashesTheScreenAndShowsItsWord) {
    Script script;
    script.Ready(1081)
        .Add("autoplay miss")
        .Add("click " + HudPanel + "GameAnchor/StartObj")
        .Add("until misses=1 60")
        .Add("dump " + HudPanel, "hud")
        // Held still, so that no other miss flashes again.
        .Add("game pause")
        .Add("step 30")
        .Add("dump " + HudPanel + "BreakBG", "after");
    const GameRun run = RunGame(script.Text());
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& hud = script.Answer(run, "hud")["object"];
    // Hearts empty from the last to the first: after one miss the third has changed its sprite and
    // the other two have not.
    EXPECT_EQ(Sprites(Below(hud, "GameAnchor/Blood")),
              (std::vector<std::string>{"Start_Heart_001a", "Start_Heart_001a", "Start_Heart_001b"}));
    EXPECT_EQ(Below(hud, "BreakBG")["active"], true);
    EXPECT_EQ(ComponentOf(Below(hud, "GameAnchor/PerfectText"), "Text")["text"],
              "<color='#FF0042'>失误</color>");
    // A miss breaks the row of hits, so the combo line must be empty and not keep an old count.
    EXPECT_EQ(ComponentOf(Below(hud, "GameAnchor/PerfectText/ComboText"), "Text")["text"], "");
    EXPECT_EQ(Below(hud, "GameAnchor/PerfectImage")["active"], false);
    // Thirty ticks are a third of a second. The flash must run out in that time although the run
    // is paused.
    EXPECT_EQ(script.Answer(run, "after")["object"]["active"], false) << "the flash is over";
}

TEST(GameHudTest, PauseHoldsTheRunTheCountdownResumesItAndExitEndsIt) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    // The pause button is missing in a first run, so a run has to be on record before this test
    // can tap it.
    PlayOnce(data);
    Script script;
    script.Ready(1081)
        .Add("autoplay on")
        .Add("click " + HudPanel + "GameAnchor/StartObj")
        .Add("wait 2")
        .Add("click " + HudPanel + "GameAnchor/PauseBtn")
        .Add("state", "paused")
        .Add("dump " + HudPanel + "PauseAnchor", "pauseFace")
        .Add("wait 1")
        .Add("state", "stillPaused")
        .Add("click " + HudPanel + "PauseAnchor/ContinueBtn")
        .Add("text " + HudPanel + "PauseAnchor/PauseTimeText", "three")
        .Add("wait 1.5")
        .Add("text " + HudPanel + "PauseAnchor/PauseTimeText", "two")
        .Add("state", "counting")
        .Add("until GameState=GameRunning 10", "resumed")
        .Add("wait 1")
        .Add("state", "runningAgain")
        .Add("click " + HudPanel + "GameAnchor/PauseBtn")
        .Add("click " + HudPanel + "PauseAnchor/ExitBtn")
        .Add("state", "exited")
        .Add("until panels.CelebratePanel=true 30")
        .Add("state", "result");
    const GameRun run = RunGame(script.Text(), "--data " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    const nlohmann::json& paused = script.Answer(run, "paused");
    EXPECT_EQ(paused["GameState"], "GamePause");
    EXPECT_EQ(paused["musicPlaying"], false);
    const nlohmann::json& face = script.Answer(run, "pauseFace")["object"];
    EXPECT_EQ(face["activeInTree"], true);
    EXPECT_EQ(Below(face, "Mask")["active"], true);
    EXPECT_EQ(Below(face, "PauseTimeText")["active"], false);
    // A second of waiting must not move the run clock at all, hence the exact comparison with no
    // tolerance.
    EXPECT_EQ(script.Answer(run, "stillPaused")["totalTime"], paused["totalTime"]);

    // Read right after the tap on the continue button, before any tick is asked for: the count has
    // to be visible at once and begin at 3.
    EXPECT_EQ(script.Answer(run, "three")["text"], "3");
    EXPECT_EQ(script.Answer(run, "three")["visible"], true);
    // One and a half seconds into the count lies in the middle of the second number, away from the
    // moments when the text changes.
    EXPECT_EQ(script.Answer(run, "two")["text"], "2");
    // The run stays paused while the count goes down; the clock and the state change only when it
    // is over.
    EXPECT_EQ(script.Answer(run, "counting")["GameState"], "GamePause");
    EXPECT_EQ(script.Answer(run, "counting")["totalTime"], paused["totalTime"]);
    // Of the three seconds 1.5 have passed, so 1.5 × 90 = 135 ticks remain, give or take two for
    // where the count begins and ends within a tick.
    const int waited = script.Answer(run, "resumed")["frames"];
    EXPECT_NEAR(waited, 135, 2) << "the rest of the three seconds";
    const nlohmann::json& again = script.Answer(run, "runningAgain");
    EXPECT_EQ(again["GameState"], "GameRunning");
    EXPECT_EQ(again["musicPlaying"], true);
    // The second played after the countdown is added to the time at which the run was paused;
    // neither the pause nor the countdown may be in it.
    EXPECT_NEAR(again["totalTime"].get<double>(), paused["totalTime"].get<double>() + 1.0, 0.02);
    EXPECT_EQ(again["misses"], 0) << "the bot's finger steers on after the countdown";

    // Leaving from the pause face ends the run within the tap itself, without resuming it first.
    EXPECT_EQ(script.Answer(run, "exited")["GameState"], "GameEnd");
    // One run comes from PlayOnce and one from this script, so a run left by the exit button
    // counts too.
    EXPECT_EQ(script.Answer(run, "result")["save"]["playGameCount"], 2);
}

TEST(GameHudTest, AReturningPlayerTriesOnSkinsAndBuysOneWithExactlyItsPriceButNotWithOneGoldLess) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    PlayOnce(data);
    // Gold from the first run's result, if any, is spent first so the balance starts at 0.
    Script probe;
    // A launch of its own reads the saved gold, because the script below has to be written out in
    // full, with the amount in it, before its game starts.
    probe.Add("save");
    const GameRun before = RunGame(probe.Text(), "--data " + data.string());
    ASSERT_EQ(before.exitCode, 0);
    const int balance = before.answers[0]["save"]["totalGold"];

    const std::string list = HudPanel + "EquipList/";
    Script script;
    // The gold goes from the old balance to 0, then by 300 to exactly the price of skin 2, back to
    // 0 by the purchase, and by 499 to one less than the price of skin 4. Both sides of the price
    // check are met this way.
    script.Ready(1081)
        .Add("gold " + std::to_string(-balance))
        .Add("click " + HudPanel + "GameAnchor/EquipBtn")
        .Add("dump " + HudPanel + "EquipList", "opened")
        // Tile 1 shows skin 2 (300 gold), tile 3 skin 4 (500 gold).
        .Add("click " + list + "Content/1")
        .Add("dump Game/Players", "triedOn")
        .Add("dump " + HudPanel + "EquipList", "locked")
        .Add("gold 300")
        .Add("click " + list + "WearGoldBtn")
        .Add("state", "bought")
        .Add("dump " + HudPanel + "EquipList", "worn")
        .Add("gold 499")
        .Add("click " + list + "Content/3")
        .Add("text " + list + "WearGoldBtn/GoldCostText", "price")
        .Add("click " + list + "WearGoldBtn")
        .Add("state", "short");
    const GameRun run = RunGame(script.Text(), "--data " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    const nlohmann::json& opened = script.Answer(run, "opened")["object"];
    EXPECT_EQ(opened["activeInTree"], true);
    EXPECT_EQ(Below(opened, "Wearing")["active"], true) << "the worn skin is selected first";
    for (const char* button : {"WearBtn", "WearGoldBtn", "WearADBtn"})
        EXPECT_EQ(Below(opened, button)["active"], false);

    // Tapping a tile puts the skin on the character before it is bought, and the one worn until
    // then must be hidden, so the list has exactly one name.
    EXPECT_EQ(ShownSkins(script.Answer(run, "triedOn")["object"]), (std::vector<std::string>{"Player2"}));
    const nlohmann::json& locked = script.Answer(run, "locked")["object"];
    EXPECT_EQ(Below(locked, "WearGoldBtn")["active"], true);
    EXPECT_EQ(Below(locked, "Wearing")["active"], false);
    EXPECT_EQ(ComponentOf(Below(locked, "WearGoldBtn/GoldCostText"), "Text")["text"], "300");

    // Buying takes the whole price, adds the skin to the owned ones and equips it in one step; no
    // second tap on a wear button is needed.
    const nlohmann::json& bought = script.Answer(run, "bought")["save"];
    EXPECT_EQ(bought["totalGold"], 0);
    EXPECT_EQ(bought["playerId"], 2);
    EXPECT_EQ(bought["playerList"], (nlohmann::json::array({1, 2})));
    const nlohmann::json& worn = script.Answer(run, "worn")["object"];
    EXPECT_EQ(Below(worn, "Wearing")["active"], true);
    EXPECT_EQ(Below(worn, "WearGoldBtn")["active"], false);
    // Tiles count from 0 and skins from 1, so tile 1 is the skin just bought. It loses its lock
    // and takes the worn mark, which tile 0, the first skin, must give up.
    EXPECT_EQ(Below(worn, "Content/1/EquipState")["active"], true);
    EXPECT_EQ(Below(worn, "Content/1/Lock")["active"], false);
    EXPECT_EQ(Below(worn, "Content/0/EquipState")["active"], false);

    EXPECT_EQ(script.Answer(run, "price")["text"], "500");
    const nlohmann::json& shortOf = script.Answer(run, "short");
    // A purchase that falls short opens the lack panel and must leave gold, worn skin and owned
    // skins as they were.
    EXPECT_EQ(shortOf["panels"]["LackPanel"], true);
    EXPECT_EQ(shortOf["save"]["totalGold"], 499);
    EXPECT_EQ(shortOf["save"]["playerId"], 2);
    EXPECT_EQ(shortOf["save"]["playerList"], (nlohmann::json::array({1, 2})));
}

TEST(GameHudTest, AnAdvertWatchedToTheEndUnlocksAndEquipsTheSkinAndOneClosedEarlyDoesNot) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    PlayOnce(data);
    // Both rounds use the same data folder, so the order matters: the advert closed early comes
    // first and must leave skin 3 locked. The other way round, the skin would already be owned
    // when the second round began.
    for (const bool watched : {false, true}) {
        const std::string list = HudPanel + "EquipList/";
        Script script;
        script.Ready(1081)
            .Add("click " + HudPanel + "GameAnchor/EquipBtn")
            // Tile 2 shows skin 3, unlocked by an advert.
            .Add("click " + list + "Content/2")
            .Add("dump " + HudPanel + "EquipList", "locked")
            .Add("click " + list + "WearADBtn")
            .Add("wait 3")
            .Add("state", "after")
            .Add("dump " + HudPanel + "EquipList", "list");
        // The early close comes before the video's end.
        const std::string adverts = std::string(" --set ads.videoSeconds=1 --set ads.closeEarlySeconds=0.5") +
                                    " --set ads.outcome=" + (watched ? "reward" : "closeEarly");
        // The three seconds of waiting in the script cover both endings, the video's full second
        // and the early close after half of it.
        const GameRun run = RunGame(script.Text(), "--data " + data.string() + adverts);
        ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
        const nlohmann::json& locked = script.Answer(run, "locked")["object"];
        // A skin unlocked by an advert offers the advert button and not the gold one, which shows
        // that the right kind of tile was tapped.
        EXPECT_EQ(Below(locked, "WearADBtn")["active"], true);
        EXPECT_EQ(Below(locked, "WearGoldBtn")["active"], false);
        const nlohmann::json& save = script.Answer(run, "after")["save"];
        // Watching to the end both unlocks and equips, so the worn skin becomes 3; after an early
        // close the player still wears skin 1 and owns nothing else.
        EXPECT_EQ(save["playerId"], watched ? 3 : 1) << watched;
        EXPECT_EQ(save["playerList"], watched ? nlohmann::json::array({1, 3}) : nlohmann::json::array({1}));
        const nlohmann::json& shown = script.Answer(run, "list")["object"];
        // The open chooser has to follow the save without being reopened: the worn mark appears
        // and the advert button and lock go, or all three stay as they were.
        EXPECT_EQ(Below(shown, "Wearing")["active"], watched);
        EXPECT_EQ(Below(shown, "WearADBtn")["active"], !watched);
        EXPECT_EQ(Below(shown, "Content/2/Lock")["active"], !watched);
    }
}

// No data folder is given, unlike in the tests that call PlayOnce, so the game treats the player
// as new.
TEST(GameHudTest, AFirstRunHasNoSkinButtonBeforeTheTapNorPauseButtonAfterIt) {
    Script script;
    script.Ready(1081)
        .Add("dump " + HudPanel + "GameAnchor", "ready")
        .Add("click " + HudPanel + "GameAnchor/StartObj")
        .Add("dump " + HudPanel + "GameAnchor", "running");
    const GameRun run = RunGame(script.Text());
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();
    const nlohmann::json& ready = script.Answer(run, "ready")["object"];
    EXPECT_EQ(Below(ready, "EquipBtn")["active"], false);
    EXPECT_EQ(Below(ready, "StartObj")["active"], true);
    EXPECT_EQ(Below(ready, "ReadyObj")["active"], true);
    EXPECT_EQ(Below(ready, "GoldBtn")["active"], true);
    // This dump follows the tap with no step between, so the screen must have changed to its
    // running face within the tap. The progress bar shows that it did, and that the pause button
    // is missing for another reason than a start that failed.
    const nlohmann::json& running = script.Answer(run, "running")["object"];
    EXPECT_EQ(Below(running, "PauseBtn")["active"], false);
    EXPECT_EQ(Below(running, "ProgressBG")["active"], true);
}

}  // namespace
