/*
 * Drives whole runs of the game, from the choice of a song to the end screen, and checks score,
 * hearts, stars, the closing dash, pause, revive and songs that cannot be played. A test writes a
 * level and readies the run, then sends states as the screens would. From there it either ticks
 * the engine, so that clock, player and panels move together, or reports hits and misses directly
 * when only their effect matters. The controller and the managers are shared instances, so tests
 * note a count such as the plays before a step and compare it afterwards. Listeners on the message
 * manager record what the run broadcasts.
 */
#include "src/gameplay/GameCtrl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RunFixture.h"
#include "src/config/ConfigData.h"
#include "src/core/AssetBundleManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/services/SongDownload.h"

namespace {

using lumatrek::BlockKind;
using lumatrek::BlockManager;
using lumatrek::GameCtrl;
using lumatrek::GameState;
using lumatrek::PanelType;
using lumatrek::UserDataManager;
using runtest::Event;

bool IsOpen(PanelType type) {
    return lumatrek::UIPanelManager::Instance().IsOpen(type);
}

class GameCtrlTest : public runtest::RunFixture {
protected:
    // Ticks of the whole game until `done` holds or `limit` ticks have passed.
    template <class Done>
    int TickUntil(Done done, int limit = 3000, double seconds = 1.0 / 90.0) {
        // The condition is tested before each tick, so one that already holds costs no tick.
        // Reaching the limit is not a failure, so a caller has to check the result itself. A
        // condition that is always false turns this into a plain wait: 45 ticks are 0.5 s and 400
        // are 4.4 s.
        int ticks = 0;
        while (!done() && ticks < limit) {
            engine.Tick(seconds);
            ++ticks;
        }
        return ticks;
    }
    // A run made ready whose song has arrived: the ready screen is up and the tap can start it.
    void ReadyWithAudio(int32_t songId, const std::vector<lumatrek::SongConfig>& events) {
        ReadyRun(songId, events);
        TickUntil([] { return IsOpen(PanelType::GamePanel); }, 900);
        ASSERT_TRUE(IsOpen(PanelType::GamePanel));
    }
    // The state set and its handler called, as a panel does it.
    static void Panel(GameState state) { GameCtrl::Instance().OnHandleGameState(state); }

    GameCtrl& run = GameCtrl::Instance();
};

TEST_F(GameCtrlTest, TheHitCountBandGivesTheScoreAndTheTrail) {
    struct Case {
        int32_t count;
        int32_t points;
        int32_t trail;
    };
    // The cases sit on both sides of each edge: counts up to 10 give one point, 11 to 20 give two,
    // and 21 gives three. The trail index is one less than the points.
    for (const Case& each : {Case{1, 1, 0}, Case{10, 1, 0}, Case{11, 2, 1}, Case{20, 2, 1}, Case{21, 3, 2}}) {
        // Readies a new run for each case, so the score is the points of a single hit and not a
        // sum.
        ReadyRun(runtest::SongAt14, {Event(0.5f)});
        run.OnHandleHitCount(each.count);
        EXPECT_EQ(run.Score(), each.points) << each.count;
        lumatrek::Player* player = lumatrek::PlayerManager::Instance().CurPlayer();
        ASSERT_NE(player, nullptr);
        for (int32_t trail = 0; trail < 3; ++trail)
            EXPECT_EQ(player->Trail(trail)->ActiveFlag(), trail == each.trail) << each.count;
        EXPECT_EQ(run.BlockIndex(), 1);
    }
}

TEST_F(GameCtrlTest, TheFourthMissOpensTheReviveScreenAndEveryMissIsBroadcast) {
    // Five blocks are needed, one for the hit and four for the misses, since each outcome uses up
    // one.
    ReadyWithAudio(runtest::SongAt14, {Event(0.5f), Event(1.0f), Event(1.5f), Event(2.0f), Event(2.5f)});
    Panel(GameState::GameStart);
    // One hit before the listeners are added, so that they record misses only and the score they
    // carry is 1, not 0.
    run.OnHandleHitCount(1);
    int bloodMessages = 0;
    lumatrek::MessageManager::AddListener<>("OnHandleBloodMessage", [&bloodMessages] { ++bloodMessages; });
    std::vector<std::pair<int32_t, int32_t>> scores;
    lumatrek::MessageManager::AddListener<int32_t, int32_t>(
        "OnHandleScore", [&scores](int32_t score, int32_t count) { scores.emplace_back(score, count); });
    for (int miss = 1; miss <= 3; ++miss) {
        run.OnHandleHitCount(-1);
        // Hearts go 2, 1, 0 over the three misses, and zero still runs. Only the miss that takes
        // the value to -1 kills.
        EXPECT_EQ(run.BloodValue(), 3 - miss);
        EXPECT_EQ(run.GameState, GameState::GameRunning) << "still running with " << run.BloodValue();
        EXPECT_EQ(run.BlockIndex(), 1 + miss);
    }
    EXPECT_FALSE(IsOpen(PanelType::DiePanel));
    run.OnHandleHitCount(-1);
    EXPECT_EQ(run.BloodValue(), -1);
    EXPECT_EQ(run.GameState, GameState::GameDie);
    EXPECT_TRUE(IsOpen(PanelType::DiePanel));
    EXPECT_EQ(run.BlockIndex(), 5) << "the killing miss counts as an outcome too";
    EXPECT_EQ(bloodMessages, 4);
    EXPECT_EQ(scores, (std::vector<std::pair<int32_t, int32_t>>{{1, -1}, {1, -1}, {1, -1}, {1, -1}}));
    EXPECT_EQ(run.Score(), 1);
}

TEST_F(GameCtrlTest, StarsFollowTheShareOfTheLevelPlayed) {
    // The only event is at 100 s, so the clock in seconds is also the percentage of the level
    // played.
    ReadyWithAudio(runtest::SongAt14, {Event(100.0f, BlockKind::Plain, 2.4f)});
    std::vector<float> progress;
    lumatrek::MessageManager::AddListener<float>("OnHandleProgress",
                                                 [&progress](float value) { progress.push_back(value); });
    Panel(GameState::GameStart);
    // Quarter-second ticks add up exactly, so the clock lands on the thresholds.
    const std::pair<int, int32_t> marks[] = {{131, 0}, {132, 1}, {239, 1}, {240, 2}, {399, 2}, {400, 3}};
    int ticked = 0;
    for (const auto& [ticks, stars] : marks) {
        while (ticked < ticks) {
            engine.Tick(0.25);
            ++ticked;
        }
        EXPECT_EQ(run.StarCount(), stars) << "at " << run.TotalTime() << " s";
        // Exact equality holds because a quarter is a binary fraction and its sums are not rounded
        // at this size.
        EXPECT_EQ(run.TotalTime(), 0.25f * static_cast<float>(ticks));
    }
    // One progress message per tick, the last of them at the full level.
    ASSERT_EQ(progress.size(), 400u);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(run.GameState, GameState::GameRunning) << "the dash waits for 0.1 s more";
}

TEST_F(GameCtrlTest, TheDashStartsOnceDrivesTheRootAloneAndPaysDiamondsPlusStarGold) {
    ReadyWithAudio(runtest::SongAt14, {Event(0.5f), Event(1.0f)});
    const int32_t levelCount = UserDataManager::Instance().Record().levelCount;
    const int32_t plays = UserDataManager::Instance().PlayGameCount();
    Panel(GameState::GameStart);
    TickUntil([this] { return run.GameState != GameState::GameRunning; });
    ASSERT_EQ(run.GameState, GameState::GameDiamond);
    EXPECT_GE(run.TotalTime() - 1.0f, 0.1f);
    // Taking the last frame off the clock gives a time still short of the mark, so the dash began
    // on the first frame that was at least 0.1 s past the last event.
    EXPECT_LT(run.TotalTime() - engine.GetClock().FrameDelta() - 1.0f, 0.1f) << "the first frame past it";
    EXPECT_EQ(run.StarCount(), 3);
    EXPECT_EQ(run.HitTotal(), 2);

    engine::Transform* root = lumatrek::Common::PlayerTrans();
    // The dash takes the root from where the song's speed put it at that clock.
    const float from = lumatrek::BlockManager::Instance().Speed() * run.TotalTime();
    const float start = root->WorldPosition().z;
    // The dash covers 70 units in 3 s, which is 270 ticks, so one step is 70 / 270, about 0.26
    // units.
    EXPECT_NEAR(start, from + 70.0f / 270.0f, 1e-3f) << "its first step is in the same tick";
    // What a listener of the progress sees in the middle of a dash frame: the dash's place, never the
    // place the song's speed would give.
    std::vector<float> lead;
    lumatrek::MessageManager::AddListener<float>("OnHandleProgress", [&](float) {
        lead.push_back(root->WorldPosition().z -
                       lumatrek::BlockManager::Instance().Speed() * run.TotalTime());
    });
    std::vector<float> steps;
    float previous = start;
    // The condition also records: it runs before every tick and stores how far the root moved
    // since the last call. Its first call comes before any tick and stores 0, which is why the
    // check of the steps starts at index 1.
    TickUntil([&] {
        const float z = root->WorldPosition().z;
        if (run.GameState == GameState::GameDiamond) steps.push_back(z - previous);
        previous = z;
        return run.GameState != GameState::GameDiamond;
    });
    ASSERT_EQ(run.GameState, GameState::GameEnd);
    // 70 units in 3 s, whatever the song's speed: the progress step leaves the root to the dash.
    ASSERT_GT(steps.size(), 200u);
    for (size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], 70.0f / 270.0f, 1e-3f) << i;
    EXPECT_NEAR(root->WorldPosition().z, from + 70.0f, 1e-2f);
    ASSERT_GT(lead.size(), 200u);
    // The lead over the song's own place starts near zero and grows with each frame, so the first
    // ten entries are left out.
    for (size_t i = 10; i < lead.size(); ++i) EXPECT_GT(lead[i], 0.5f) << i;

    EXPECT_EQ(run.DiamondTotal(), 11) << "the diamonds within half a unit of the middle";
    // Three stars add 120 to the 11 diamonds, so the gold is 131.
    EXPECT_EQ(run.Gold(), run.DiamondTotal() + 120);
    EXPECT_EQ(UserDataManager::Instance().Record().levelCount, levelCount + 1);
    EXPECT_EQ(UserDataManager::Instance().PlayGameCount(), plays + 1) << "ended once";
    // Waits longer than a whole dash, so that a second end of the run would show in the play
    // count.
    TickUntil([] { return false; }, 400);
    EXPECT_EQ(UserDataManager::Instance().PlayGameCount(), plays + 1);
    EXPECT_TRUE(IsOpen(PanelType::CelebratePanel));
    EXPECT_FALSE(IsOpen(PanelType::GamePanel));
    EXPECT_TRUE(BlockManager::Instance().BlockList().empty());
}

TEST_F(GameCtrlTest, ADeathDuringTheDashLeavesTheDieScreenInChargeAndAReviveFinishesTheSameDash) {
    ReadyWithAudio(runtest::SongAt14, {Event(0.5f), Event(1.0f)});
    Panel(GameState::GameStart);
    // Three misses use up the hearts without killing, so the run still reaches the dash and one
    // more miss is fatal.
    for (int i = 0; i < 3; ++i) run.OnHandleHitCount(-1);
    TickUntil([this] { return run.GameState != GameState::GameRunning; });
    ASSERT_EQ(run.GameState, GameState::GameDiamond);
    // The last block is resolved during the dash: missing it with no heart left kills.
    run.OnHandleHitCount(-1);
    ASSERT_EQ(run.GameState, GameState::GameDie);
    engine::Transform* root = lumatrek::Common::PlayerTrans();
    const float held = root->WorldPosition().z;
    // At 4.4 s this outlasts the 3 s dash. Had it gone on behind the die screen, it would have
    // moved the root and ended the run.
    TickUntil([] { return false; }, 400);
    EXPECT_EQ(run.GameState, GameState::GameDie) << "neither a second dash nor the end";
    EXPECT_EQ(root->WorldPosition().z, held);
    EXPECT_TRUE(IsOpen(PanelType::DiePanel));
    EXPECT_FALSE(IsOpen(PanelType::CelebratePanel));

    Panel(GameState::GameRevive);
    Panel(GameState::GameStart);
    // Read after the revive, so the one play added below comes from the finished dash and not from
    // the death.
    const int32_t plays = UserDataManager::Instance().PlayGameCount();
    TickUntil([this] { return run.GameState == GameState::GameEnd; });
    ASSERT_EQ(run.GameState, GameState::GameEnd);
    EXPECT_EQ(UserDataManager::Instance().PlayGameCount(), plays + 1) << "ended once";
    TickUntil([] { return false; }, 400);
    EXPECT_EQ(UserDataManager::Instance().PlayGameCount(), plays + 1);
}

TEST_F(GameCtrlTest, APauseHoldsTheDashAndAResumeAfterTheEndStartsNothing) {
    ReadyWithAudio(runtest::SongAt14, {Event(0.5f), Event(1.0f)});
    Panel(GameState::GameStart);
    TickUntil([this] { return run.GameState != GameState::GameRunning; });
    ASSERT_EQ(run.GameState, GameState::GameDiamond);
    // Goes half a second into the dash, so the pause falls in the middle with some way left to go.
    TickUntil([] { return false; }, 45);
    Panel(GameState::GamePause);
    engine::Transform* root = lumatrek::Common::PlayerTrans();
    const float held = root->WorldPosition().z;
    const int32_t diamonds = run.DiamondTotal();
    TickUntil([] { return false; }, 400);
    EXPECT_EQ(run.GameState, GameState::GamePause) << "the dash does not end the run while paused";
    EXPECT_EQ(root->WorldPosition().z, held);
    EXPECT_EQ(run.DiamondTotal(), diamonds);
    Panel(GameState::GameResume);
    TickUntil([this] { return run.GameState == GameState::GameEnd; });
    ASSERT_EQ(run.GameState, GameState::GameEnd);
    const int32_t plays = UserDataManager::Instance().PlayGameCount();
    capture.Clear();
    // The state itself takes the new value, but it does not go on to GameRunning as a resume in
    // mid-run does, and no further play is counted.
    Panel(GameState::GameResume);
    TickUntil([] { return false; }, 400);
    EXPECT_EQ(run.GameState, GameState::GameResume) << "a run that is over does not run again";
    EXPECT_EQ(UserDataManager::Instance().PlayGameCount(), plays);
}

TEST_F(GameCtrlTest, PauseStopsTheClockAndResumeGoesOn) {
    ReadyWithAudio(runtest::SongAt14, {Event(30.0f)});
    Panel(GameState::GameStart);
    TickUntil([] { return false; }, 45);
    const float clock = run.TotalTime();
    // A tick of 1/90 s has no exact binary form, so 45 of them only come near 0.5. The paused
    // clock is compared exactly, because nothing may be added to it.
    EXPECT_NEAR(clock, 0.5f, 1e-4f);
    Panel(GameState::GamePause);
    EXPECT_EQ(run.GameState, GameState::GamePause);
    TickUntil([] { return false; }, 45);
    EXPECT_EQ(run.TotalTime(), clock);
    Panel(GameState::GameResume);
    EXPECT_EQ(run.GameState, GameState::GameRunning);
    TickUntil([] { return false; }, 45);
    EXPECT_NEAR(run.TotalTime(), 1.0f, 1e-4f);
}

TEST_F(GameCtrlTest, AReviveRecentresTheNextBlocksAndTheTapGoesOnWhereTheRunStopped) {
    ReadyRun(runtest::SongAt14, {Event(0.5f), Event(1.0f), Event(1.5f), Event(2.0f),
                                 Event(2.5f, BlockKind::Plain, 1.8f), Event(3.0f, BlockKind::Plain, -1.8f),
                                 Event(3.5f, BlockKind::Plain, 1.2f), Event(4.0f, BlockKind::Plain, 1.2f)});
    Panel(GameState::GameStart);
    // The four misses use up blocks 0 to 3 and kill, so block 4 is the next one when the run is
    // revived.
    for (int i = 0; i < 4; ++i) run.OnHandleHitCount(-1);
    ASSERT_EQ(run.GameState, GameState::GameDie);
    const float clock = run.TotalTime();
    TickUntil([] { return false; }, 30);
    EXPECT_EQ(run.TotalTime(), clock) << "nothing moves on the revive screen";
    Panel(GameState::GameRevive);
    EXPECT_EQ(run.GameState, GameState::GameRevive);
    EXPECT_TRUE(IsOpen(PanelType::GamePanel));
    const auto& blocks = BlockManager::Instance().BlockList();
    // Blocks 4 to 6 stood at 1.8, -1.8 and 1.2. These three are moved to the middle, and so is the
    // player, while block 7 keeps its 1.2.
    for (size_t i = 4; i < 7; ++i) EXPECT_EQ(blocks[i].Position().x, 0.0f) << i;
    EXPECT_EQ(blocks[7].Position().x, 1.2f) << "the last block stays";
    EXPECT_EQ(lumatrek::PlayerManager::Instance().PlayerLocalPos().x, 0.0f);
    Panel(GameState::GameStart);
    EXPECT_EQ(run.GameState, GameState::GameRunning);
    // A revive gives back no heart: the value is still -1, so a single miss is enough to kill
    // again.
    EXPECT_EQ(run.BloodValue(), -1);
    run.OnHandleHitCount(-1);
    EXPECT_EQ(run.GameState, GameState::GameDie) << "the next miss kills again";
}

TEST_F(GameCtrlTest, ALateAudioAnswerForAnEarlierSongIsIgnored) {
    // Both songs have a level, so when the first answer is ignored it is because another song was
    // chosen since, not for lack of a level.
    WriteLevels({{runtest::SongAt14, {Event(0.5f)}}, {runtest::SongAt20, {Event(0.5f)}}});
    run.GameReady(runtest::SongAt14, lumatrek::CallBack());
    run.GameReady(runtest::SongAt20, lumatrek::CallBack());
    run.OnHandleLoadAudio(runtest::SongAt14);
    EXPECT_FALSE(IsOpen(PanelType::GamePanel));
    EXPECT_NE(UserDataManager::Instance().LastSongID(), runtest::SongAt14);
    run.OnHandleLoadAudio(runtest::SongAt20);
    EXPECT_TRUE(IsOpen(PanelType::GamePanel));
    EXPECT_EQ(UserDataManager::Instance().LastSongID(), runtest::SongAt20);
    EXPECT_EQ(run.GameState, GameState::GameReady) << "the tap starts the song";
}

TEST_F(GameCtrlTest, TheSongAudioArrivesAndTheReadyScreenOpens) {
    ReadyRun(runtest::SongAt14, {Event(0.5f)});
    EXPECT_TRUE(IsOpen(PanelType::DownLoadPanel));
    TickUntil([] { return IsOpen(PanelType::GamePanel); }, 900);
    EXPECT_TRUE(IsOpen(PanelType::GamePanel));
    EXPECT_FALSE(IsOpen(PanelType::DownLoadPanel));
    EXPECT_EQ(lumatrek::AudioManager::Instance().LastAudioID(), runtest::SongAt14);
    Panel(GameState::GameStart);
    TickUntil([] { return false; }, 45);
    EXPECT_TRUE(lumatrek::AudioManager::Instance().IsAudioPlaying());
    // The music and the run's clock started together and must stay within 0.05 s of each other, or
    // blocks would drift off the beat.
    EXPECT_NEAR(lumatrek::AudioManager::Instance().PlayingTime(), run.TotalTime(), 0.05f);
}

TEST_F(GameCtrlTest, ASongWithoutALevelDoesNotStartAndSaysSo) {
    // Covers both ways to have no level: first the song is absent from the level list, then it is
    // listed with no events.
    for (const bool listed : {false, true}) {
        WriteLevels(listed ? std::vector<lumatrek::SongConfigArr>{{runtest::SongWithoutLevel, {}}}
                           : std::vector<lumatrek::SongConfigArr>{{runtest::SongAt14, {Event(0.5f)}}});
        std::string tip;
        // The listener of the previous pass refers to that pass's own tip string, which is gone by
        // now, so it has to be removed before anything is sent.
        lumatrek::MessageManager::ClearAllMessage();
        lumatrek::MessageManager::AddListener<std::string>("OnHandleTipMessage",
                                                           [&tip](const std::string& text) { tip = text; });
        const int32_t plays = UserDataManager::Instance().PlayGameCount();
        run.GameReady(runtest::SongWithoutLevel, lumatrek::CallBack());
        EXPECT_EQ(run.GameState, GameState::None) << listed;
        EXPECT_EQ(tip, lumatrek::ConfigData::Instance().GetLanguage(GameCtrl::MissingLevelTip));
        EXPECT_TRUE(IsOpen(PanelType::TipPanel));
        EXPECT_FALSE(IsOpen(PanelType::DownLoadPanel));
        EXPECT_EQ(lumatrek::PlayerManager::Instance().CurPlayer(), nullptr);
        // Neither a start nor an end may act on a run that was refused: the state stays None, the
        // clock stays at zero and no play is counted.
        Panel(GameState::GameStart);
        EXPECT_EQ(run.GameState, GameState::None);
        TickUntil([] { return false; }, 30);
        EXPECT_EQ(run.TotalTime(), 0.0f);
        Panel(GameState::GameEnd);
        EXPECT_EQ(UserDataManager::Instance().PlayGameCount(), plays) << "no run, nothing counted";
        lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::TipPanel);
    }
    ReadyRun(runtest::SongAt14, {Event(0.5f)});
    EXPECT_EQ(BlockManager::Instance().BlockTotal(), 1) << "the next song chosen plays";
}

TEST_F(GameCtrlTest, ARunWhoseSongCannotBeHadNeverStartsAndLeadsToTheSongList) {
    // 1083 is not built in, and nothing listens on the discard port.
    engine.GetSettings().Set("song.serverBaseAddress", "https://127.0.0.1:9");
    const struct {
        const char* what;
        bool cancelled;
    } cases[] = {{"the download fails", false}, {"the player cancels the download", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        lumatrek::UIPanelManager& panels = lumatrek::UIPanelManager::Instance();
        // Closed at the start of each pass, so that finding them open below is the work of this
        // pass and not left from the one before.
        panels.ClosePanel(PanelType::SongPanel);
        panels.ClosePanel(PanelType::CommonPanel);
        std::vector<std::string> tips;
        lumatrek::MessageManager::ClearAllMessage();
        lumatrek::MessageManager::AddListener<std::string>(
            "OnHandleTipMessage", [&tips](const std::string& text) { tips.push_back(text); });
        int failures = 0;
        WriteLevels({{runtest::SongAt20, {Event(0.5f)}}});
        run.GameReady(runtest::SongAt20, [&failures] { ++failures; });
        ASSERT_TRUE(IsOpen(PanelType::DownLoadPanel));
        // Cancels before the first tick, while the download panel is still up. This pass then
        // expects neither the failure callback nor a tip, whereas a failed download gives one of
        // each.
        if (each.cancelled) run.CancelReady();
        TickUntil([] { return !IsOpen(PanelType::DownLoadPanel); }, 900);
        // Gives a late answer 30 more ticks to arrive, so that a second tip or callback would be
        // counted.
        TickUntil([] { return false; }, 30);
        EXPECT_EQ(lumatrek::AssetBundleManager::Instance().RunningCount(), 0u);
        EXPECT_EQ(failures, each.cancelled ? 0 : 1);
        EXPECT_EQ(tips, each.cancelled
                            ? std::vector<std::string>{}
                            : std::vector<std::string>{lumatrek::ConfigData::Instance().GetLanguage(
                                  lumatrek::SongDownload::NetworkFailureTip)});
        EXPECT_TRUE(IsOpen(PanelType::SongPanel));
        EXPECT_TRUE(IsOpen(PanelType::CommonPanel));
        EXPECT_FALSE(IsOpen(PanelType::DownLoadPanel));
        Panel(GameState::GameStart);
        TickUntil([] { return false; }, 30);
        EXPECT_EQ(run.GameState, GameState::GameReady) << "no tap starts it with another song's music";
        EXPECT_FALSE(lumatrek::AudioManager::Instance().IsAudioPlaying());
        EXPECT_EQ(run.TotalTime(), 0.0f);
    }
}

}  // namespace
