// Every panel's texts fit their rectangles, in both languages, on three phone-like screens: the built game
// is drawn off screen through a new player's first launch and a returning player's second one, and at each
// stop the driver lists the texts drawn outside their rectangle or with a word broken inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

const std::string Ui = "Game/UIRoot/";
const std::string Loading = Ui + "ThirdLayer/LoadingPanel/";
const std::string Hud = Ui + "FirstLayer/GamePanel/";
const std::string Songs = Ui + "FirstLayer/SongPanel/";
const std::string Bar = Ui + "SecondLayer/CommonPanel/";
const std::string Menu = Ui + "SecondLayer/SettingPanel/Dialog/";

// Drawn only when the misfits are asked for; quick adverts, a splash of one second, the store at once.
const std::string Options =
    "--render --set desktop.offscreenDrawsEveryTick=false --set store.answerDelaySeconds=0 "
    "--set pages.openInBrowser=false --set ads.splashSeconds=1 --set ads.loadDelaySeconds=0.1 "
    "--set ads.videoSeconds=2 ";

// A driver script with named stops, at each of which the misfits are asked for.
class Tour {
public:
    Tour& Go(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) lines.push_back(command);
        return *this;
    }
    Tour& Stop(const std::string& name) {
        lines.push_back("misfits");
        stops.push_back({lines.size(), name});
        return *this;
    }
    [[nodiscard]] std::string Script() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
    // "stop: path "text" (box x y w h, drawn x y w h[, a word broken])" for every misfit, from the answers.
    [[nodiscard]] std::vector<std::string> Misfits(const GameRun& run) const {
        std::vector<std::string> found;
        for (const auto& [line, name] : stops) {
            const auto answer = std::find_if(
                run.answers.begin(), run.answers.end(),
                [line](const nlohmann::json& each) { return each.value("line", size_t{0}) == line; });
            if (answer == run.answers.end()) {
                found.push_back(name + ": not reached");
                continue;
            }
            for (const nlohmann::json& misfit : (*answer)["misfits"]) {
                found.push_back(name + ": " + misfit["path"].get<std::string>() + " " +
                                misfit["text"].dump() + " (box " + misfit["box"].dump() + ", drawn " +
                                misfit["drawn"].dump() +
                                (misfit["wordBroken"].get<bool>() ? ", a word broken" : "") + ")");
            }
        }
        return found;
    }

private:
    struct StopAt {
        size_t line;
        std::string name;
    };
    std::vector<std::string> lines;
    std::vector<StopAt> stops;
};

// A new player: the loading screen with its splash, age notice and the store's login, the first run, its
// result, the song list and a refused add, the shop, the sign-in, the settings and their dialogs.
Tour FirstLaunch(const std::string& language) {
    Tour tour;
    tour.Go({"language " + language, "step 2"}).Stop("loading");
    tour.Go({"step 30"}).Stop("splash advert");
    tour.Go({"wait 1.2", "click " + Loading + "AgeBtn", "step 30"}).Stop("age notice");
    tour.Go({"click " + Loading + "TipAnchor/Dialog/CloseBtn", "step 5", "click " + Loading + "LoginBtn",
             "step 3"})
        .Stop("store login");
    tour.Go({"click StoreSdk/Overlay/Login/Dialog/ConfirmBtn", "step 40"}).Stop("loading bar");
    tour.Go({"until panels.GamePanel=true 60", "step 30"}).Stop("ready");
    tour.Go({"key F1", "step 2"}).Stop("frame-rate overlay");
    tour.Go({"key F1", "step 1", "autoplay on", "game start", "step 120"}).Stop("running");
    tour.Go({"game end", "until panels.CelebratePanel=true 60", "wait 1.5"}).Stop("result");
    tour.Go({"click " + Ui + "SecondLayer/CelebratePanel/TopBar/BackBtn", "step 30"}).Stop("song list");
    tour.Go({"click " + Songs + "AddSong/AddBtn", "step 5"}).Stop("path field");
    tour.Go({"type /nowhere/not a song.mp3", "enter", "step 20"}).Stop("refused add");
    tour.Go({"step 200", "shop open", "step 40"}).Stop("shop");
    tour.Go({"sign open", "step 40"}).Stop("sign-in");
    tour.Go({"click " + Ui + "SecondLayer/SignPanel/Dialog/CloseBtn", "step 30", "songlist open", "step 30",
             "click " + Bar + "TopBar/SettingBtn", "step 30"})
        .Stop("settings menu");
    tour.Go({"click " + Menu + "SettingItem", "step 30"}).Stop("game settings");
    tour.Go({"click " + Ui + "SecondLayer/GameSettingPanel/Dialog/CloseBtn", "step 30",
             "click " + Menu + "RateItem", "step 30"})
        .Stop("rating");
    tour.Go({"click " + Ui + "SecondLayer/RatePanel/Dialog/CloseBtn", "step 30",
             "click " + Menu + "CalibrateItem", "step 30"})
        .Stop("sound calibration");
    tour.Go({"wait 13"}).Stop("uneven taps");
    tour.Go({"click " + Ui + "SecondLayer/CalibratePanel/Dialog/NextBtn", "step 30"})
        .Stop("picture calibration");
    return tour;
}

// The same player again: the question before quitting, the skins with a dear one tried on and too little
// gold, a paused run, a lost one with its revive advert, the result, and a song download that fails.
Tour SecondLaunch() {
    Tour tour;
    tour.Go({"step 2", "until panels.LoadingPanel=false 60", "step 30"}).Stop("returning song list");
    tour.Go({"key Escape", "until panels.QuitPanel=true 5", "step 30"}).Stop("quit question");
    tour.Go({"click " + Ui + "ThirdLayer/QuitPanel/Dialog/CancelBtn", "step 30"});
    tour.Go({"game ready 1081", "until panels.DownLoadPanel=false 30", "until panels.GamePanel=true 30",
             "step 30"})
        .Stop("ready again");
    tour.Go({"click " + Hud + "GameAnchor/EquipBtn", "step 30"}).Stop("skins");
    tour.Go({"click " + Hud + "EquipList/Content/1", "step 10"}).Stop("skin tried on");
    tour.Go({"click " + Hud + "EquipList/WearGoldBtn", "step 30"}).Stop("not enough gold");
    tour.Go({"click " + Ui + "SecondLayer/LackPanel/Dialog/CloseBtn", "step 30",
             "click " + Hud + "EquipList/BackBtn", "step 10", "autoplay on", "game start", "step 60",
             "click " + Hud + "GameAnchor/PauseBtn", "step 30"})
        .Stop("paused");
    tour.Go({"click " + Hud + "PauseAnchor/ContinueBtn", "step 5", "autoplay miss",
             "until GameState=GameDie 60", "wait 1"})
        .Stop("lives out");
    tour.Go({"click " + Ui + "SecondLayer/DiePanel/Dialog/ContinueBtn", "step 20"}).Stop("revive advert");
    tour.Go({"wait 2.5", "autoplay on", "game end", "until panels.CelebratePanel=true 30", "wait 1.5"})
        .Stop("result again");
    tour.Go({"game ready 1083", "step 10"}).Stop("download");
    tour.Go({"until panels.DownLoadPanel=false 30", "step 10"}).Stop("download failed");
    return tour;
}

struct Screen {
    const char* language;
    const char* size;
};

class TextFitTest : public ::testing::TestWithParam<Screen> {};

TEST_P(TextFitTest, EveryTextFitsItsRectangle) {
    const testsupport::ScratchFolder folder;
    const std::string options =
        Options + "--screen " + GetParam().size + " --data " + (folder.Path() / "data").string() + " ";
    const Tour first = FirstLaunch(GetParam().language);
    const GameRun firstRun = RunGame(first.Script(), options + "--set store.presetAccount=false");
    testsupport::ExpectFinished(firstRun);
    const Tour second = SecondLaunch();
    const GameRun secondRun = RunGame(second.Script(), options);
    testsupport::ExpectFinished(secondRun);
    std::vector<std::string> misfits = first.Misfits(firstRun);
    for (std::string& misfit : second.Misfits(secondRun)) misfits.push_back(std::move(misfit));
    EXPECT_EQ(misfits, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest,
                         ::testing::Values(Screen{"zh", "1080x1920"}, Screen{"zh", "1080x2400"},
                                           Screen{"zh", "1200x1600"}, Screen{"en", "1080x1920"},
                                           Screen{"en", "1080x2400"}, Screen{"en", "1200x1600"}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name = std::string(info.param.language) + "_" + info.param.size;
                             for (char& each : name)
                                 if (each == 'x') each = '_';
                             return name;
                         });

}  // namespace
