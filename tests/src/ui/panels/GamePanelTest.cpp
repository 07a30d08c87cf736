/*
 * Drives the in-run screen through a live run and reads the result back from scene objects found
 * by path under the panel. A screen test calls ReadyScreen with the level's events, usually then
 * TapToStart, and lets time pass with Tick or Seconds, because pulses, flights, flashes and the
 * countdown need ticks to move. Outcomes reach the screen in two ways: as a broadcast message that
 * carries a chosen score and count, or through the run's own hit handler, which also changes
 * hearts and state. The run, the engine and the captured errors come from the fixture and are
 * shared by the steps of a test.
 */
#include "src/ui/panels/GamePanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GamePanelFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using lumatrek::GamePanel;
using lumatrek::GameState;
using lumatrek::MessageManager;
using lumatrek::PanelType;
using lumatrek::UserDataManager;
using runtest::Event;

class GamePanelTest : public hudtest::GamePanelFixture {
protected:
    // Sends an outcome by message name, with the two argument types spelled out, so a test can
    // pick the score and count freely without hitting a block. A count of -1 stands for a miss.
    void Score(int32_t score, int32_t count) {
        MessageManager::BroadMessage<int32_t, int32_t>("OnHandleScore", score, count);
    }
    // The z angle comes from an arc tangent in radians and is turned into degrees. It keeps its
    // sign, so a tilt of -10 degrees reads as -10 and not as 350.
    [[nodiscard]] float BadgeTilt() {
        const glm::quat rotation = Obj("GameAnchor/PerfectImage")->GetTransform().LocalRotation();
        return glm::degrees(glm::eulerAngles(rotation).z);
    }
    // Asks the particle system itself, so a burst object that is active but no longer emitting
    // does not count.
    [[nodiscard]] bool Bursting() {
        return Obj("GameAnchor/UIEF_Bomb_001")->Get<engine::ParticleSystem>()->IsEmitting();
    }
    // Sprite names in index order, so a whole row is compared at once. The name ending in "a" is a
    // lit star and the one ending in "b" an unlit one.
    [[nodiscard]] std::vector<std::string> Stars() {
        std::vector<std::string> sprites;
        for (int i = 0; i < 3; ++i)
            sprites.push_back(SpriteOf("GameAnchor/ProgressBG/Star/Star" + std::to_string(i)));
        return sprites;
    }
    // Same order and naming as the stars. Hearts empty from the highest index down: two left read
    // as a, a, b.
    [[nodiscard]] std::vector<std::string> Hearts() {
        std::vector<std::string> sprites;
        for (int i = 0; i < 3; ++i) sprites.push_back(SpriteOf("GameAnchor/Blood/Heart" + std::to_string(i)));
        return sprites;
    }
};

// Word, badge and burst are checked before any time passes, so the screen must set them while it
// handles the message; the score text is given time for its pulse first.
TEST_F(GamePanelTest, EveryOutcomeShowsTheWordAndHitCountOfItsBandAndTiltsTheBadgeInTurn) {
    struct Case {
        int32_t count;
        std::string word;
        std::string line;
        float tilt;
    };
    // The counts sit on both sides of the band edges: 10 and 11, then 20 and 21. The tilt follows
    // the parity of the count and not the number of outcomes shown: 1 and 7 both tilt by -10 and 8
    // and 10 both by 10, although they come one after the other.
    const Case cases[] = {
        {1, "<color='#0BF552'>小试牛刀</color>", "<color='#0BF552'>连击 X1</color>", -10.0f},
        {7, "<color='#0BF552'>小试牛刀</color>", "<color='#0BF552'>连击 X7</color>", -10.0f},
        {8, "<color='#0BF552'>小试牛刀</color>", "<color='#0BF552'>连击 X8</color>", 10.0f},
        {10, "<color='#0BF552'>小试牛刀</color>", "<color='#0BF552'>连击 X10</color>", 10.0f},
        {11, "<color='#0B7EF5'>渐入佳境</color>", "<color='#0B7EF5'>连击 X11</color>", -10.0f},
        {20, "<color='#0B7EF5'>渐入佳境</color>", "<color='#0B7EF5'>连击 X20</color>", 10.0f},
        {21, "<color='#EB0DF3'>得心应手</color>", "<color='#EB0DF3'>连击 X21</color>", -10.0f},
        {64, "<color='#EB0DF3'>得心应手</color>", "<color='#EB0DF3'>连击 X64</color>", 10.0f},
    };
    ReadyScreen({Event(5.0f)});
    TapToStart();
    int32_t score = 0;
    for (const Case& each : cases) {
        // A new score on each pass keeps the text check below from passing on the number left by
        // the pass before.
        score += 1;
        Score(score, each.count);
        EXPECT_EQ(TextOf("GameAnchor/PerfectText"), each.word) << each.count;
        EXPECT_EQ(TextOf("GameAnchor/PerfectText/ComboText"), each.line) << each.count;
        EXPECT_TRUE(Shown("GameAnchor/PerfectText")) << each.count;
        EXPECT_TRUE(Shown("GameAnchor/PerfectImage")) << each.count;
        EXPECT_NEAR(BadgeTilt(), each.tilt, 1e-3) << each.count;
        EXPECT_TRUE(Bursting()) << each.count;
        Seconds(0.3f);
        EXPECT_EQ(TextOf("GameAnchor/ScoreText"), std::to_string(score)) << each.count;
        EXPECT_NEAR(Obj("GameAnchor/ScoreText")->GetTransform().LocalScale().x, 1.0f, 1e-4)
            << "the pulse is over";
    }
}

// A hit comes first so that its badge and burst are there for the miss to remove. The miss then
// repeats the score 3, which shows that the pulse runs even when the number stays the same.
TEST_F(GamePanelTest, AMissShowsItsWordAloneWithoutBadgeOrBurstAndTheScorePulsesAllTheSame) {
    ReadyScreen({Event(5.0f)});
    TapToStart();
    Score(3, 4);
    Seconds(0.3f);
    Score(3, -1);
    EXPECT_EQ(TextOf("GameAnchor/PerfectText"), "<color='#FF0042'>失误</color>");
    EXPECT_EQ(TextOf("GameAnchor/PerfectText/ComboText"), "");
    EXPECT_TRUE(Shown("GameAnchor/PerfectText"));
    EXPECT_FALSE(Shown("GameAnchor/PerfectImage"));
    EXPECT_FALSE(Bursting());
    // The scale is sampled 0.05 s into the pulse, while the text is still growing; the next wait
    // brings the total to 0.3 s, by which the pulse has ended.
    Seconds(0.05f);
    EXPECT_GT(Obj("GameAnchor/ScoreText")->GetTransform().LocalScale().x, 1.1f) << "growing";
    Seconds(0.25f);
    EXPECT_EQ(TextOf("GameAnchor/ScoreText"), "3");
}

TEST_F(GamePanelTest, TheScoreTextChangesAtTheTopOfItsPulseAndAQuickerOutcomeTakesOver) {
    ReadyScreen({Event(5.0f)});
    TapToStart();
    // The second outcome arrives 0.05 s into the first one's pulse, before the 1 has been written.
    // The text must still end at 2, so the replaced pulse may not write its older score
    // afterwards.
    Score(1, 1);
    Seconds(0.05f);
    EXPECT_EQ(TextOf("GameAnchor/ScoreText"), "0") << "not before the text has grown";
    Score(2, 2);
    Seconds(0.3f);
    EXPECT_EQ(TextOf("GameAnchor/ScoreText"), "2") << "the latest score wins";
}

TEST_F(GamePanelTest, TheBarFollowsTheRunAndEachNewStarFliesOnceBeforeItLightsUp) {
    // One block at 3 s: the level lasts 3 s, so the first star comes at 1 s and the second at 1.8 s.
    ReadyScreen({Event(3.0f)});
    TapToStart();
    ASSERT_EQ(run.GameState, GameState::GameRunning);
    std::vector<int32_t> flightsAtStars;
    bool flying = false;
    int flights = 0;
    // At 90 ticks a second, 200 ticks are about 2.2 s, which is past the second star at 1.8 s and
    // short of the level's end at 3 s.
    for (int tick = 0; tick < 200; ++tick) {
        Tick();
        // A flight is counted on the tick where the star turns from hidden to shown. A star that
        // stays visible over many ticks therefore counts once, and a second take-off needs a
        // hidden tick in between.
        const bool now = Shown("GameAnchor/ProgressBG/FlyStar");
        if (now && !flying) {
            ++flights;
            // The count read at take-off is already 1 for the first flight and 2 for the second,
            // so the run raises its star count before the star flies.
            flightsAtStars.push_back(run.StarCount());
        }
        flying = now;
    }
    EXPECT_EQ(run.StarCount(), 2);
    EXPECT_EQ(flights, 2);
    EXPECT_EQ(flightsAtStars, (std::vector<int32_t>{1, 2}));
    const engine::Image* bar = Obj("GameAnchor/ProgressBG/ProgressBar")->Get<engine::Image>();
    // The bar may trail the run's progress slightly, hence the tolerance.
    EXPECT_NEAR(bar->FillAmount(), run.StarProgress(), 0.02f);
    // Time for the last flight to land. About 2.8 s have then passed, still inside the level, so
    // the third star stays unlit.
    Seconds(0.6f);
    EXPECT_FALSE(Shown("GameAnchor/ProgressBG/FlyStar"));
    const glm::vec2 home =
        Obj("GameAnchor/ProgressBG/FlyStar")->Get<engine::RectTransform>()->AnchoredPosition();
    // After landing, the hidden star must be back at its starting place, or the next flight would
    // begin where the last one ended.
    EXPECT_EQ(home, glm::vec2(0.0f, -780.0f));
    EXPECT_EQ(Stars(), (std::vector<std::string>{"Start_Star_001a", "Start_Star_001a", "Start_Star_001b"}));
}

TEST_F(GamePanelTest, ALostHeartEmptiesItsImageAndFlashesTheScreenButFullHeartsDoNot) {
    ReadyScreen({Event(5.0f)});
    TapToStart();
    // The heart message alone, with nothing lost, refreshes the images but must not flash.
    MessageManager::BroadMessage<>("OnHandleBloodMessage");
    EXPECT_FALSE(Shown("BreakBG")) << "three hearts give no flash";
    EXPECT_EQ(Hearts(),
              (std::vector<std::string>{"Start_Heart_001a", "Start_Heart_001a", "Start_Heart_001a"}));
    // A miss through the run itself takes one heart, and the screen has to follow without a tick
    // in between.
    run.OnHandleHitCount(-1);
    EXPECT_EQ(Hearts(),
              (std::vector<std::string>{"Start_Heart_001a", "Start_Heart_001a", "Start_Heart_001b"}));
    ASSERT_TRUE(Shown("BreakBG"));
    // The flash is read twice: at 0.1 s it is fading but still above half, and at 0.3 s it has
    // been hidden again.
    Seconds(0.1f);
    const float alpha = Obj("BreakBG")->Get<engine::CanvasGroup>()->alpha;
    EXPECT_LT(alpha, 1.0f);
    EXPECT_GT(alpha, 0.5f);
    Seconds(0.2f);
    EXPECT_FALSE(Shown("BreakBG"));
    run.OnHandleHitCount(-1);
    run.OnHandleHitCount(-1);
    EXPECT_EQ(Hearts(),
              (std::vector<std::string>{"Start_Heart_001b", "Start_Heart_001b", "Start_Heart_001b"}));
}

TEST_F(GamePanelTest, TheReadyFaceGivesWayToTheRunningFaceOnTheTapAndAFirstRunHasNoSkinOrPauseButton) {
    // The same steps run for a first-time player and a returning one. The skin button before the
    // tap and the pause button after it are the two objects whose visibility depends on that.
    for (const bool returning : {false, true}) {
        ReadyScreen({Event(5.0f)}, returning);
        EXPECT_EQ(TextOf("GameAnchor/SongNameBG/SongName"), run.PlayingName());
        EXPECT_EQ(TextOf("GameAnchor/SongNameBG/Level"),
                  lumatrek::ConfigData::Instance().ShownLevel(
                      lumatrek::ConfigData::Instance().GetSongLV(run.PlayingID())));
        EXPECT_EQ(TextOf("GameAnchor/GoldBtn/GoldText"),
                  std::to_string(UserDataManager::Instance().TotalGold()));
        for (const char* ready :
             {"GameAnchor/ReadyObj", "GameAnchor/SongNameBG", "GameAnchor/StartObj", "GameAnchor/GoldBtn"})
            EXPECT_TRUE(Shown(ready)) << ready;
        EXPECT_EQ(Shown("GameAnchor/EquipBtn"), returning);
        for (const char* running : {"GameAnchor/PauseBtn", "GameAnchor/ProgressBG", "GameAnchor/ScoreText",
                                    "GameAnchor/PerfectText", "PauseAnchor", "EquipList", "BreakBG"})
            EXPECT_FALSE(Shown(running)) << running;
        TapToStart();
        EXPECT_EQ(run.GameState, GameState::GameRunning);
        for (const char* ready : {"GameAnchor/ReadyObj", "GameAnchor/SongNameBG", "GameAnchor/StartObj",
                                  "GameAnchor/GoldBtn", "GameAnchor/EquipBtn"})
            EXPECT_FALSE(Shown(ready)) << ready;
        EXPECT_EQ(Shown("GameAnchor/PauseBtn"), returning);
        EXPECT_TRUE(Shown("GameAnchor/ProgressBG"));
        EXPECT_TRUE(Shown("GameAnchor/ScoreText"));
        EXPECT_EQ(TextOf("GameAnchor/ScoreText"), "0");
        // Ends the run so that the next pass can set up a fresh ready screen.
        Panel().OnHandleExitBtn();
        EXPECT_EQ(run.GameState, GameState::GameEnd);
    }
}

TEST_F(GamePanelTest, ASecondTapWhileTheRunMovesStartsNothing) {
    ReadyScreen({Event(5.0f)});
    TapToStart();
    Seconds(0.5f);
    const float clock = run.TotalTime();
    // The press goes straight to the panel's handler, as a finger landing in mid-run would.
    Panel().OnHandlePointDown({});
    EXPECT_EQ(run.GameState, GameState::GameRunning);
    Tick();
    // A run begun afresh from zero would stand at about 0.011 s after this tick, well under the
    // 0.5 s or so noted before the press, so a larger clock shows that the same run went on.
    EXPECT_GT(run.TotalTime(), clock);
}

TEST_F(GamePanelTest, AReviveReopensTheReadyFaceKeepingTheRunsScoreStarsBarAndHearts) {
    ReadyScreen({Event(3.0f)});
    TapToStart();
    // 1.2 s lies between the first star at 1 s and the second at 1.8 s, so one star is lit when
    // the run dies.
    Seconds(1.2f);
    run.OnHandleHitCount(1);
    run.OnHandleHitCount(2);
    // Three hearts less four misses leave -1, the value that is still expected after the revive at
    // the end of this test.
    for (int miss = 0; miss < 4; ++miss) run.OnHandleHitCount(-1);
    ASSERT_EQ(run.GameState, GameState::GameDie);
    Seconds(0.6f);
    const float fill = Obj("GameAnchor/ProgressBG/ProgressBar")->Get<engine::Image>()->FillAmount();
    // A fill well above zero gives the later comparison its meaning: a bar reset by the revive
    // could not equal it.
    ASSERT_GT(fill, 0.3f);
    // As the revive screen does after its advert.
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::DiePanel);
    // The state is set before the call, in the order in which the revive screen does it.
    run.GameState = GameState::GameRevive;
    run.GameRevive();
    EXPECT_TRUE(Shown("GameAnchor/ReadyObj"));
    EXPECT_TRUE(Shown("GameAnchor/StartObj"));
    EXPECT_FALSE(Shown("GameAnchor/EquipBtn")) << "no skin change in the middle of a run";
    EXPECT_EQ(TextOf("GameAnchor/ScoreText"), "2");
    EXPECT_EQ(Obj("GameAnchor/ProgressBG/ProgressBar")->Get<engine::Image>()->FillAmount(), fill);
    EXPECT_EQ(Stars(), (std::vector<std::string>{"Start_Star_001a", "Start_Star_001b", "Start_Star_001b"}));
    EXPECT_EQ(Hearts(),
              (std::vector<std::string>{"Start_Heart_001b", "Start_Heart_001b", "Start_Heart_001b"}));
    TapToStart();
    EXPECT_EQ(run.GameState, GameState::GameRunning) << "the tap carries the run on";
    EXPECT_EQ(run.BloodValue(), -1);
}

TEST_F(GamePanelTest, PauseStopsTheRunAndContinueCountsThreeTwoOneZeroBeforeTheRunGoesOn) {
    ReadyScreen({Event(20.0f)});
    TapToStart();
    Seconds(0.5f);
    Click("GameAnchor/PauseBtn");
    ASSERT_EQ(run.GameState, GameState::GamePause);
    EXPECT_TRUE(Shown("PauseAnchor/Mask"));
    EXPECT_FALSE(Shown("GameAnchor"));
    EXPECT_FALSE(Shown("PauseAnchor/PauseTimeText"));
    const float clock = run.TotalTime();
    Seconds(1.0f);
    // Exact equality is meant: a paused clock may not move by even one tick.
    EXPECT_EQ(run.TotalTime(), clock);

    Click("PauseAnchor/ContinueBtn");
    EXPECT_TRUE(Shown("PauseAnchor/PauseTimeText"));
    EXPECT_FALSE(Shown("PauseAnchor/Mask"));
    // Starts with the text as the click left it, so the 3 has to be there before the first tick.
    std::vector<std::string> shown{TextOf("PauseAnchor/PauseTimeText")};
    int ticks = 0;
    // The limit of 400 ticks, about 4.4 s, lets a countdown that never ends fail the checks below
    // instead of hanging the test.
    while (run.GameState == GameState::GamePause && ticks < 400) {
        Tick();
        ++ticks;
        const std::string now = TextOf("PauseAnchor/PauseTimeText");
        // Records changes only, so the list holds the order of the numbers and not how long each
        // one stayed.
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(run.GameState, GameState::GameRunning);
    // Three seconds are 270 ticks. The tolerance of 0.03 s is 2.7 ticks, so 268 to 272 ticks pass.
    EXPECT_NEAR(static_cast<float>(ticks) / 90.0f, 3.0f, 0.03f);
    EXPECT_TRUE(Shown("GameAnchor"));
    EXPECT_FALSE(Shown("PauseAnchor"));
    EXPECT_EQ(run.TotalTime(), clock) << "the clock stood still through the countdown";
    Tick();
    EXPECT_GT(run.TotalTime(), clock);
}

TEST_F(GamePanelTest, ContinuePressedAgainDuringTheCountdownStartsItOverFromThree) {
    ReadyScreen({Event(20.0f)});
    TapToStart();
    Click("GameAnchor/PauseBtn");
    Click("PauseAnchor/ContinueBtn");
    // 2.2 s into the countdown two whole seconds are gone, so 1 is left.
    Seconds(2.2f);
    EXPECT_EQ(TextOf("PauseAnchor/PauseTimeText"), "1");
    Click("PauseAnchor/ContinueBtn");
    EXPECT_EQ(TextOf("PauseAnchor/PauseTimeText"), "3");
    // By now 5 s have passed since the first press and 2.8 s since the second. A countdown still
    // running from the first press would have resumed the run already.
    Seconds(2.8f);
    EXPECT_EQ(run.GameState, GameState::GamePause) << "three seconds from the second press";
    Seconds(0.3f);
    EXPECT_EQ(run.GameState, GameState::GameRunning);
}

TEST_F(GamePanelTest, ExitDuringTheCountdownEndsTheRunAndTheCountdownNeverResumesIt) {
    ReadyScreen({Event(20.0f)});
    TapToStart();
    Seconds(0.5f);
    Click("GameAnchor/PauseBtn");
    Click("PauseAnchor/ContinueBtn");
    Seconds(1.0f);
    Click("PauseAnchor/ExitBtn");
    EXPECT_EQ(run.GameState, GameState::GameEnd);
    EXPECT_EQ(UserDataManager::Instance().PlayGameCount(), 1);
    // Together with the second before the exit this makes 4 s, past the point where the 3 s
    // countdown would have resumed the run.
    Seconds(3.0f);
    EXPECT_EQ(run.GameState, GameState::GameEnd);
    EXPECT_FALSE(hudtest::IsOpen(PanelType::GamePanel)) << "the result follows";
    for (const std::string& error : capture.errors)
        EXPECT_EQ(error.find("resume"), std::string::npos) << error;
}

TEST_F(GamePanelTest, TheGoldFollowsTheSaveAndItsButtonOpensTheLackOfGoldPanel) {
    ReadyScreen({Event(5.0f)});
    // The text is read with no tick and no reopening in between, so the panel has to react to the
    // change of the save itself.
    UserDataManager::Instance().UpdateGold(150);
    EXPECT_EQ(TextOf("GameAnchor/GoldBtn/GoldText"), "150");
    Click("GameAnchor/GoldBtn");
    EXPECT_TRUE(hudtest::IsOpen(PanelType::LackPanel));
    EXPECT_EQ(run.GameState, GameState::GameReady) << "the gold button is no tap to start";
}

TEST_F(GamePanelTest, WhileTheRunMovesTheScreenKeepsToTheTopBandAndLeavesTheTrackAndTheFingerFree) {
    // Three portrait shapes, 9:16, 9:20 and 3:4, because the layout has to hold on tall and on
    // wide screens.
    for (const engine::ScreenSize screen :
         {engine::ScreenSize{1080, 1920}, engine::ScreenSize{1080, 2400}, engine::ScreenSize{1200, 1600}}) {
        engine.App().SetScreen(screen);
        ReadyScreen({Event(20.0f)});
        const auto w = static_cast<float>(screen.width);
        const auto h = static_cast<float>(screen.height);
        // Converts canvas units to pixels. A root 1920 units high on a screen of 2400 pixels would
        // give 1.25, and the margin of 60 units would then be 75 pixels.
        const auto pixelsPerUnit = h / Obj("")->Get<engine::RectTransform>()->Size().y;
        const auto area = [this](const std::string& path) {
            return *engine::ScreenRect(*Obj(path)->Get<engine::RectTransform>(), engine.App().Screen());
        };
        const float margin = 60.0f * pixelsPerUnit;
        for (const char* bottom : {"GameAnchor/EquipBtn", "GameAnchor/StartObj"})
            EXPECT_LE(area(bottom).max.y, h) << bottom << " " << screen.width << "x" << screen.height;
        EXPECT_LE(area("GameAnchor/EquipBtn").max.y, h - margin) << screen.height;
        EXPECT_GE(area("GameAnchor/GoldBtn").min.y, margin) << screen.height;
        EXPECT_GE(area("GameAnchor/GoldBtn").min.x, 0.0f) << screen.width;
        TapToStart();
        // Screen y grows downwards here, so min.y is an object's upper edge. On a screen 1920
        // pixels high these objects must end by 576.
        for (const char* top : {"GameAnchor/ProgressBG", "GameAnchor/ScoreText", "GameAnchor/Blood",
                                "GameAnchor/PauseBtn", "GameAnchor/PerfectText/ComboText"}) {
            const engine::Rect rect = area(top);
            EXPECT_GE(rect.min.y, margin) << top << " " << screen.width << "x" << screen.height;
            EXPECT_LE(rect.max.y, 0.3f * h) << top << " " << screen.width << "x" << screen.height;
            EXPECT_GE(rect.min.x, 0.0f) << top;
            EXPECT_LE(rect.max.x, w) << top;
        }
        // The middle of the screen and a point low down where a finger steers, for example (540,
        // 960) and (540, 1536) on the first size. A null hit means that no interface element takes
        // the press there.
        for (const glm::vec2 free : {glm::vec2(0.5f * w, 0.5f * h), glm::vec2(0.5f * w, 0.8f * h)}) {
            const engine::SceneObject* hit = engine.Pointer().HitTest(free);
            EXPECT_EQ(hit, nullptr) << (hit != nullptr ? hit->Path() : "") << " at " << free.y;
        }
        Panel().OnHandleExitBtn();
    }
}

TEST_F(GamePanelTest, TheCountdownShowsWholeSecondsLeft) {
    // The number shown is 3 less the whole seconds gone: 0.99 gives 3 - 0 = 3, 2.5 gives 3 - 2 =
    // 1, and 3.4 gives 3 - 3 = 0.
    const std::pair<float, int32_t> cases[] = {{0.0f, 3}, {0.99f, 3}, {1.0f, 2},
                                               {2.5f, 1}, {3.0f, 0},  {3.4f, 0}};
    for (const auto& [elapsed, shown] : cases)
        EXPECT_EQ(GamePanel::CountdownShown(elapsed), shown) << elapsed;
}

}  // namespace
