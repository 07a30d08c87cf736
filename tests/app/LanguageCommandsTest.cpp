// The game's language in the built game: a fresh save starts in the system's language, the settings
// dialog's choice re-shows an open panel at once and is kept across a restart, and the driver's switch does
// as the dialog does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::AnswersOf;
using testsupport::ExpectFinished;
using testsupport::GameRun;
using testsupport::RunGame;

// Ends in a space so that a further option, such as `--data`, can be appended directly.
const std::string Options = "--set store.presetAccount=true --set pages.openInBrowser=false ";
// Goes at the head of a script: it returns only once GamePanel is up, which the hint, the song
// list and the dialogs after it build on.
const std::string Start =
    "until tablesReady=true 10\nstep 2\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true 60\n";
const std::string Hint = "text Game/UIRoot/FirstLayer/GamePanel/GameAnchor/ReadyObj/Hint\n";
// These path strings are built when the program starts, in the order they are written, so Bar,
// Menu and Sound have to stay above the scripts joined from them.
const std::string Bar = "Game/UIRoot/SecondLayer/CommonPanel/";
const std::string Menu = "Game/UIRoot/SecondLayer/SettingPanel/Dialog/";
const std::string Sound = "Game/UIRoot/SecondLayer/GameSettingPanel/Dialog/";
// Three hops, each needing the panel the one before it opened: the song list, the top bar's
// settings button, then the item in the menu. The 30 ticks after each hop give its panel time to
// appear.
const std::string OpenSoundDialog = "songlist open\nstep 30\nclick " + Bar +
                                    "TopBar/SettingBtn\nstep 30\nclick " + Menu + "SettingItem\nstep 30\n";
const std::string SoundTitle = "text " + Sound + "Header/Title\n";
const std::string HomeTab = "text " + Bar + "TabBar/Tabs/HomeBtn/Text\n";

// The game sees `locale` as the system's language while it lives.
class SystemLocale {
public:
    // Changes the environment of the whole test process, so it has to be made before RunGame.
    // LC_ALL is used because it overrides LANG and the other LC_ variables, whatever the machine
    // has set.
    explicit SystemLocale(const char* locale) {
        // Copied into a string because the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* saved = std::getenv("LC_ALL")) previous = saved;
        ::setenv("LC_ALL", locale, 1);
    }
    ~SystemLocale() {
        if (previous) {
            ::setenv("LC_ALL", previous->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }
    // A copy would put the old value back a second time, perhaps while the first object is still
    // meant to hold its locale.
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    // Empty when LC_ALL was not set at all, which the destructor restores with unsetenv; a
    // variable set to an empty string is kept apart from that and set again.
    std::optional<std::string> previous;
};

// Counts back from the newest `text` answer: with four answers, fromEnd 0 reads the fourth and 3
// the first. Too few answers, or one without a text, give an empty string, so the expectation
// fails instead of reading out of range.
std::string LastText(const GameRun& run, size_t fromEnd = 0) {
    const std::vector<nlohmann::json> texts = AnswersOf(run, "text");
    return texts.size() > fromEnd ? texts[texts.size() - 1 - fromEnd].value("text", "") : "";
}

TEST(LanguageCommandsTest, AFreshSaveShowsTheSystemsLanguage) {
    const struct {
        const char* locale;
        const char* language;
        const char* hint;
    } cases[] = {{"en_US.UTF-8", "en", "Tap to start. Swipe left and right to steer"},
                 {"zh_CN.UTF-8", "zh", "点击屏幕开始，左右滑动控制方向"}};
    for (const auto& each : cases) {
        // Needs a name: an unnamed object would be destroyed at the end of this statement, before
        // the game starts.
        const SystemLocale locale(each.locale);
        const GameRun run = RunGame(Start + "language\n" + Hint, Options);
        ExpectFinished(run);
        EXPECT_EQ(AnswersOf(run, "language").back()["language"], each.language) << each.locale;
        EXPECT_EQ(LastText(run), each.hint) << each.locale;
    }
}

TEST(LanguageCommandsTest, TheSettingsChoiceReShowsOpenPanelsAndIsKeptAcrossARestart) {
    // Stays Chinese for both runs, so English in the second run can only come from the save.
    const SystemLocale locale("zh_CN.UTF-8");
    const testsupport::ScratchFolder folder;
    const std::string data = "--data " + (folder.Path() / "data").string() + " ";
    // Asks for title and tab before the click and again after it, four texts in all; LastText 3
    // and 2 are therefore the Chinese pair, 1 and 0 the English one.
    const GameRun first = RunGame(Start + OpenSoundDialog + SoundTitle + HomeTab + "click " + Sound +
                                      "LanguageRow/EnglishBtn\nstep 2\n" + SoundTitle + HomeTab + "save\n",
                                  Options + data);
    ExpectFinished(first);
    EXPECT_EQ(LastText(first, 3), "游戏设置");
    EXPECT_EQ(LastText(first, 2), "首页");
    EXPECT_EQ(LastText(first, 1), "Game settings") << "the open dialog follows at once";
    EXPECT_EQ(LastText(first), "Home") << "and so does the bar under it";
    EXPECT_EQ(AnswersOf(first, "save").back()["save"]["languageIndex"], 1);

    // Three texts: the hint and the dialog's title as restored from the save, then the title again
    // after the switch to zh.
    const GameRun second =
        RunGame(Start + Hint + OpenSoundDialog + SoundTitle + "language zh\n" + SoundTitle, Options + data);
    ExpectFinished(second);
    EXPECT_EQ(LastText(second, 2), "Tap to start. Swipe left and right to steer")
        << "kept across the restart";
    EXPECT_EQ(LastText(second, 1), "Game settings");
    EXPECT_EQ(LastText(second), "游戏设置") << "the driver's switch re-shows the open dialog too";
}

TEST(LanguageCommandsTest, TheStoresLoginScreenSpeaksTheSystemsLanguage) {
    // Start is not used here: with no preset account the loading screen stays until somebody signs
    // in.
    const std::string login = "step 2\nclick Game/UIRoot/ThirdLayer/LoadingPanel/LoginBtn\nstep 2\n";
    const std::string dialog = "StoreSdk/Overlay/Login/Dialog/";
    const std::string texts = "text " + dialog + "Title\ntext " + dialog + "ConfirmBtn/Text\n";
    const struct {
        const char* locale;
        const char* title;
        const char* confirm;
    } cases[] = {{"en_US.UTF-8", "Store sign-in", "Agree and sign in"},
                 {"zh_CN.UTF-8", "商店账号登录", "同意并登录"}};
    for (const auto& each : cases) {
        const SystemLocale locale(each.locale);
        const GameRun run = RunGame(login + texts,
                                    "--set ads.fill=false --set store.answerDelaySeconds=0 "
                                    "--set store.presetAccount=false");
        ExpectFinished(run);
        EXPECT_EQ(LastText(run, 1), each.title) << each.locale;
        EXPECT_EQ(LastText(run), each.confirm) << each.locale;
    }
}

}  // namespace
