// The small dialogs and the menu's top bar in the built game, through the driver and real taps: the sound and
// control settings kept across a restart, the rating flow up to the store page, a tip that slides up and
// goes, the download progress of a song fetched from a local HTTPS song server, and the top bar's tabs and
// gold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/TestHttpsServer.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::AnswersOf;
using testsupport::ExpectFinished;
using testsupport::GameRun;
using testsupport::RunGame;

// A signed-in store account lets the loading screen run through to a new player's first song; the menu's
// top bar is opened over it, as coming back from a result would. Pages are only logged, never opened.
const std::string DialogOptions = "--set store.presetAccount=true --set pages.openInBrowser=false ";
// Leaves the run screen open with its song waiting, the state in which the scripts built on it
// take over.
const std::string DialogStart =
    "until tablesReady=true 10\nstep 2\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true 60\n";

// Paths of objects in the running game. Those ending in a slash are prefixes for a child's name;
// Tip has none because the object itself is dumped. The strings are built in the order they stand
// here, so Bar and Menu must stay above OpenMenu, which copies them.
const std::string Bar = "Game/UIRoot/SecondLayer/CommonPanel/";
const std::string Menu = "Game/UIRoot/SecondLayer/SettingPanel/Dialog/";
const std::string Sound = "Game/UIRoot/SecondLayer/GameSettingPanel/Dialog/";
const std::string Rate = "Game/UIRoot/SecondLayer/RatePanel/Dialog/";
const std::string Tip = "Game/UIRoot/ThirdLayer/TipPanel/TipMask";

// The top bar and the settings menu, opening tweens done.
const std::string OpenMenu = "songlist open\nstep 30\nclick " + Bar + "TopBar/SettingBtn\nstep 30\n";
// Goes on from the open settings menu, so it too needs the waits in OpenMenu: a click is aimed at
// where the button is at that moment.
const std::string OpenSoundDialog = OpenMenu + "click " + Menu + "SettingItem\nstep 30\n";

// At 1080 x 1920 the sensitivity slider's track runs from x 210 to 870 at y 1212; a press at x 729 sets the
// whole number 12 of its range 1 to 15.
const std::string PressSensitivity12 = "press 729 1212\nrelease\n";

// The first component of `type` in a "dump" answer's object.
nlohmann::json DumpedComponent(const nlohmann::json& dump, const std::string& type) {
    // Returns a copy of the first match, or a null value when the object has no component of that
    // type.
    for (const nlohmann::json& component : dump["object"]["components"])
        if (component["type"] == type) return component;
    return {};
}

// Looks through the lines of all "log" answers of the run and matches any part of a line. It
// cannot tell when a line was logged; a test that cares about the moment has to look at one answer
// itself.
bool Logged(const GameRun& run, const std::string& text) {
    for (const nlohmann::json& log : AnswersOf(run, "log"))
        for (const nlohmann::json& line : log["lines"])
            if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

TEST(DialogsTest, TheSoundAndControlSettingsAreKeptAcrossARestartAndApplied) {
    const testsupport::ScratchFolder folder;
    const std::string data = "--data " + (folder.Path() / "data").string() + " ";
    // The two games share nothing but the data folder, so what the second one shows must have come
    // from the save written by the first.
    const GameRun first =
        RunGame(DialogStart + OpenSoundDialog + "click " + Sound + "MusicRow/MusicBtn\nclick " + Sound +
                    "VibrationRow/VibrationBtn\n" + PressSensitivity12 + "text " + Sound +
                    "SensitivityRow/SensitivityValueText\nsave\n",
                DialogOptions + data);
    ExpectFinished(first);
    EXPECT_EQ(AnswersOf(first, "text").back()["text"], "12");
    const nlohmann::json stored = AnswersOf(first, "save").back()["save"];
    EXPECT_EQ(stored["music"], 0);
    EXPECT_EQ(stored["vibrate"], 0);
    // The sound switch was not touched and must keep its 1, which shows that the music click
    // changed its own setting only.
    EXPECT_EQ(stored["sound"], 1);
    EXPECT_EQ(stored["sensitivity"], 12.0);

    // The save is read before any dialog opens, and the run is started so that the music source is
    // really in use when it is dumped. The mute must therefore come from the loaded save, not from
    // opening the settings.
    const GameRun second = RunGame(
        DialogStart + "save\ngame start\nstep 30\ndump Game/Audio/BGMAudio\n" + OpenSoundDialog + "text " +
            Sound + "SensitivityRow/SensitivityValueText\ndump " + Sound + "SensitivityRow/Slider\ndump " +
            Sound + "MusicRow/MusicBtn/Dot\ndump " + Sound + "SoundRow/SoundBtn/Dot\n",
        DialogOptions + data);
    ExpectFinished(second);
    const nlohmann::json kept = AnswersOf(second, "save").back()["save"];
    EXPECT_EQ(kept["music"], 0);
    EXPECT_EQ(kept["vibrate"], 0);
    EXPECT_EQ(kept["sensitivity"], 12.0);
    const std::vector<nlohmann::json> dumps = AnswersOf(second, "dump");
    // In script order: the music source, the slider, the dot of the music switch and the dot of
    // the sound switch.
    ASSERT_EQ(dumps.size(), 4u);
    const nlohmann::json song = DumpedComponent(dumps[0], "AudioSource");
    EXPECT_EQ(song["playing"], true) << "the run goes on with its song";
    EXPECT_EQ(song["mute"], true) << "unheard, as the music switch is off";
    EXPECT_EQ(AnswersOf(second, "text").back()["text"], "12");
    EXPECT_EQ(DumpedComponent(dumps[1], "Slider")["value"], 12.0);
    // The music is off and the sound on, so the two dots must show different pictures.
    EXPECT_EQ(DumpedComponent(dumps[2], "Image")["sprite"]["name"], "GameSetting_Dot_002");
    EXPECT_EQ(DumpedComponent(dumps[3], "Image")["sprite"]["name"], "GameSetting_Dot_001");
}

TEST(DialogsTest, TheRatingLightsTheTappedStarsAndItsButtonRecordsTheRatingAndOpensTheStorePage) {
    // The log is asked for three times: after the privacy item, after the tap on a star and after
    // the rating button. The position of an answer thus tells which click a line followed.
    const GameRun run = RunGame(
        DialogStart + OpenMenu + "click " + Menu + "PrivacyItem\nlog\nclick " + Menu +
            "RateItem\nstep 30\nclick " + Rate + "Star/3\ndump " + Rate + "Star\nlog\nclick " + Rate +
            "RateBtn\nstep 30\nlog\nstate\n",
        DialogOptions +
            "--set pages.privacyHost=https://privacy.test --set pages.storePage=https://store.test/game");
    ExpectFinished(run);
    const std::vector<nlohmann::json> logs = AnswersOf(run, "log");
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_TRUE(Logged(run, "https://privacy.test/privacy/privacy_kmrt.html"));

    const nlohmann::json stars = AnswersOf(run, "dump").back()["object"]["children"];
    ASSERT_EQ(stars.size(), 5u);
    // The tapped child is named 3 while the index starts at 0, so a rating of three lights indices
    // 0, 1 and 2 and leaves 3 and 4 dark.
    for (size_t i = 0; i < stars.size(); ++i) {
        nlohmann::json image;
        for (const nlohmann::json& component : stars[i]["components"])
            if (component["type"] == "Image") image = component;
        EXPECT_EQ(image["sprite"]["name"], i < 3 ? "Rate_Star_001a" : "Rate_Star_001b") << i;
    }

    // Logged would search all three answers at once, so the second and the third are searched
    // separately here, to place the store page after the button and not after the star.
    bool storeBeforeRating = false;
    for (const nlohmann::json& line : logs[1]["lines"])
        storeBeforeRating |=
            line["text"].get<std::string>().find("https://store.test/game") != std::string::npos;
    EXPECT_FALSE(storeBeforeRating) << "the stars alone open nothing";
    bool store = false;
    for (const nlohmann::json& line : logs[2]["lines"])
        store |= line["text"].get<std::string>().find("https://store.test/game") != std::string::npos;
    EXPECT_TRUE(store) << "the store page's address is logged where no browser opens it";
    const nlohmann::json state = AnswersOf(run, "state").back();
    EXPECT_EQ(state["save"]["rateState"], 1);
    EXPECT_EQ(state["panels"]["RatePanel"], false);
    EXPECT_EQ(state["panels"]["SettingPanel"], true) << "the menu below stays";
}

TEST(DialogsTest, ATipSlidesUpShowingItsTextAndClosesItselfASecondLater) {
    // No advert ever fills, so asking the free-gold dialog for one tells the player through the tip.
    const GameRun run =
        RunGame(DialogStart + "songlist open\nstep 30\nclick " + Bar + "TopBar/GoldBtn\nstep 40\nclick " +
                    "Game/UIRoot/SecondLayer/LackPanel/Dialog/ADBtn\ntext " + Tip + "/Tip\nstep 45\n" +
                    "dump " + Tip + "\nstate\nstep 50\nstate\n",
                DialogOptions + "--set ads.fill=false");
    ExpectFinished(run);
    // Read straight after the click with no step between, so the text is already set and visible
    // before the box has moved.
    const nlohmann::json shown = AnswersOf(run, "text").back();
    EXPECT_EQ(shown["text"], "广告还在准备中!");
    EXPECT_EQ(shown["visible"], true);
    // Index 1 of the anchored position is its y; a value strictly between the two bounds means the
    // slide has begun and not yet finished.
    const double y = DumpedComponent(AnswersOf(run, "dump").back(), "RectTransform")["anchoredPosition"][1];
    EXPECT_GT(y, 0.0) << "half a second in, the box is on its way up";
    EXPECT_LT(y, 300.0) << "half a second in, the box is on its way up";
    // The first state is taken 45 steps after the click, the second 50 steps later.
    const std::vector<nlohmann::json> states = AnswersOf(run, "state");
    EXPECT_EQ(states[0]["panels"]["TipPanel"], true);
    EXPECT_EQ(states[1]["panels"]["TipPanel"], false) << "gone after its second";
    // The text of the last tip can still be read after its panel has closed.
    EXPECT_EQ(states[1]["tip"], "广告还在准备中!");
}

TEST(DialogsTest, TheDownloadPanelShowsTheProgressOfASongFromTheServerAndMakesWayForTheRun) {
    const testsupport::ScratchFolder folder;
    // The game is given this authority's certificate file through net.extraCaFile, so that it
    // accepts the local server's certificate. The folder holding the file must outlive the run,
    // and the authority has to exist before the server that is built from it.
    const testsupport::TestAuthority authority{folder.Path() / "ca", "Lumatrek Dialogs CA"};
    const testsupport::TestHttpsServer server{
        std::filesystem::path(LUMATREK_BUILD_DIR) / "data" / "SongServer", authority};
    ASSERT_TRUE(authority.Ok() && server.Ok());
    std::string watch;
    // Reading the text after each of forty single steps catches the progress while it moves; one
    // longer wait could miss the panel altogether.
    for (int i = 0; i < 40; ++i)
        watch += "step 1\ntext Game/UIRoot/SecondLayer/DownLoadPanel/Dialog/ProgressText\n";
    // Nobody is signed in, so the loading screen waits at its login button and leaves the run to the script.
    const GameRun run =
        RunGame("until tablesReady=true 10\ngame ready 1083\n" + watch +
                    "until panels.GamePanel=true 600\ntext Game/UIRoot/SecondLayer/DownLoadPanel/"
                    "Dialog/ProgressText\nstate\n",
                "--set store.presetAccount=false --set song.serverBaseAddress=" + server.Base() +
                    " --set net.extraCaFile=" + authority.CaFile().string());
    ExpectFinished(run);
    std::vector<int> shown;
    for (const nlohmann::json& text : AnswersOf(run, "text")) {
        // The panel's text can be read while it is closed too, so hidden answers are left out; the
        // last one, asked after the panel has closed, is among them.
        if (!text["visible"].get<bool>()) continue;
        const std::string value = text["text"];
        ASSERT_EQ(value.rfind("Loading...", 0), 0u) << value;
        ASSERT_EQ(value.back(), '%') << value;
        // Cuts the number out from between the ten characters of "Loading..." and the percent
        // sign: "Loading...37%" has 13 characters, so 13 - 11 = 2 are taken from position 10,
        // giving 37.
        shown.push_back(std::stoi(value.substr(10, value.size() - 11)));
    }
    ASSERT_FALSE(shown.empty()) << "the panel shows while the song arrives";
    // Equal neighbours are allowed, as several steps may pass without new data.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1], shown[i]) << "the progress never goes back";
    const nlohmann::json last = AnswersOf(run, "text").back();
    EXPECT_EQ(last["text"], "Loading...100%");
    EXPECT_EQ(last["visible"], false) << "closed once the song is there";
    const nlohmann::json state = AnswersOf(run, "state").back();
    EXPECT_EQ(state["PlayingID"], 1083);
    EXPECT_EQ(state["panels"]["DownLoadPanel"], false);
    EXPECT_EQ(state["LastAudioID"], 1083);
}

TEST(DialogsTest, TheTopBarsTabsSwitchBetweenTheSongListAndTheShopAndItShowsTheGold) {
    // The command adds to the balance rather than setting it: 250 and then 50 more show as 300.
    // The second amount is given while the shop is open, and the text is read with no step in
    // between.
    const GameRun run =
        RunGame(DialogStart + "gold 250\nsonglist open\nstep 30\ntext " + Bar +
                    "TopBar/GoldBtn/GoldText\nclick " + Bar + "TabBar/Tabs/ShopBtn\nstep 30\nstate\n" +
                    "dump " + Bar + "TabBar/Tabs/ShopBtn/ShopIcon\ngold 50\ntext " + Bar +
                    "TopBar/GoldBtn/GoldText\nclick " + Bar + "TabBar/Tabs/HomeBtn\nstep 30\nstate\n",
                DialogOptions);
    ExpectFinished(run);
    const std::vector<nlohmann::json> gold = AnswersOf(run, "text");
    EXPECT_EQ(gold[0]["text"], "250");
    EXPECT_EQ(gold[1]["text"], "300") << "a change of the balance shows at once";
    // The reply names the object that took the tap, so a panel lying over the tabs would show up
    // here as a different path.
    const std::vector<nlohmann::json> clicks = AnswersOf(run, "click");
    EXPECT_EQ(clicks[0]["hit"], Bar + "TabBar/Tabs/ShopBtn");
    EXPECT_EQ(clicks[1]["hit"], Bar + "TabBar/Tabs/HomeBtn") << "the shop leaves the tabs uncovered";
    const std::vector<nlohmann::json> states = AnswersOf(run, "state");
    EXPECT_EQ(states[0]["panels"]["ShopPanel"], true);
    EXPECT_EQ(states[0]["panels"]["SongPanel"], false);
    EXPECT_EQ(states[0]["panels"]["CommonPanel"], true);
    // The icon was dumped while the shop was open, so this is its picture for the chosen tab.
    EXPECT_EQ(DumpedComponent(AnswersOf(run, "dump").back(), "Image")["sprite"]["name"], "Shop_001a");
    EXPECT_EQ(states[1]["panels"]["ShopPanel"], false);
    EXPECT_EQ(states[1]["panels"]["SongPanel"], true);
}

}  // namespace
