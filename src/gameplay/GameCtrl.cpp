/*
 * Carries a song run through its phases, from loading through play and the closing dash to the
 * result screen. GameReady lays out the level and asks for the audio; OnHandleLoadAudio opens the
 * game panel once it arrives, and GameStart is refused until then. While running, OnUpdaten
 * advances one clock that gives the character's position, the progress and the stars, and block
 * outcomes come in through OnHandleHitCount. Shortly after the clock passes the level's end, a
 * tween takes over the character, and its finish calls GameEnd. The flags runSetUp and audioLoaded
 * decide which calls are accepted.
 */
#include "src/gameplay/GameCtrl.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/ValueTween.h"
#include "src/config/ConfigData.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/Common.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/Panels.h"
#include "src/core/ShowTip.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/BlockManager.h"
#include "src/gameplay/DeviceOffsets.h"
#include "src/gameplay/EffectManager.h"
#include "src/gameplay/PlayerManager.h"
#include "src/gameplay/SceneManager.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"

namespace lumatrek {

namespace {

// Shares of the level's length at which a star is earned: in a level of 100 s the first comes when
// the clock reaches 33 s, the second at 60 s and the third at 100 s.
constexpr float OneStar = 0.33f;
constexpr float TwoStars = 0.6f;
constexpr float ThreeStars = 1.0f;

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

}  // namespace

void GameCtrl::Init() {
    static_cast<void>(Root());
    MonoUpdateManager::RegisterUpdate(CallBack::Of<&GameCtrl::OnUpdaten>(this));
}

engine::SceneObject* GameCtrl::Root() {
    if (engine::SceneObject* root = playerParentTrans.Get()) return root;
    // Taken again when the first scene was built anew.
    engine::Transform* anchor = Common::PlayerTrans();
    playerParentTrans = anchor != nullptr ? &anchor->Owner() : nullptr;
    return playerParentTrans.Get();
}

// With 200 ms of audio delay and 50 ms of display delay, the clock starts at -0.15 s. A song
// without a level returns before callBack is used.
void GameCtrl::GameReady(int32_t id, const CallBack& callBack) {
    // A dash left from the last run would go on moving the root and end the new run when it
    // finished.
    diamondTween.Stop(false);
    playingID = id;
    score = 0;
    starCount = 0;
    gold = 0;
    // Starting the clock behind by the device's delay makes every block arrive as late as its sound is heard.
    totalTime = -static_cast<float>(
        OffsetsOf(engine::Engine::Current().GetSettings(), CurrentAudioDevice()).RunDelaySeconds());
    GameState = ::lumatrek::GameState::GameReady;
    blockIndex = 0;
    speedScale = 1.0f;
    starProgress = 0.0f;
    bloodValue = MaxBlood;
    hitTotal = 0;
    missTotal = 0;
    diamondTotal = 0;
    runSetUp = false;
    audioLoaded = false;
    const ConfigData& config = ConfigData::Instance();
    playingName = config.GetSongName(id);
    sceneID = config.GetSongSceneId(id);
    SceneManager::Instance().LoadSceneByID(sceneID);
    PlayerManager::Instance().LoadPlayerByID(-1);
    if (!BlockManager::Instance().LoadConfigBySongID(id)) {
        // Nothing to play: take the run down again and tell the player; the song list stays open.
        PlayerManager::Instance().GameEnd();
        SceneManager::Instance().GameEnd();
        GameState = ::lumatrek::GameState::None;
        ClosePanel(PanelType::DownLoadPanel);
        ReturnToSongList();
        ShowTip(ConfigData::Instance().GetLanguage(MissingLevelTip));
        return;
    }
    // Must be set before the load is asked for, as OnHandleLoadAudio turns audio away while it is
    // false.
    runSetUp = true;
    OpenPanel(PanelType::DownLoadPanel);
    AudioManager::Instance().LoadAudio(id, IntCallBack::Of<&GameCtrl::OnHandleLoadAudio>(this),
                                       [this, id, callBack] {
                                           // A late failure of a song already replaced by another
                                           // must not change the screens; callBack runs either
                                           // way.
                                           if (id == playingID) ReturnToSongList();
                                           if (callBack) callBack();
                                       });
}

// Does nothing once the audio is in. The level stays laid out, but GameStart refuses it for lack
// of audio, and the next GameReady sets a run up anew.
void GameCtrl::CancelReady() {
    if (!runSetUp || audioLoaded) return;
    AudioManager::Instance().CancelLoadAudio();
    AssetBundleManager::Instance().DisposeDownRequest();
    ClosePanel(PanelType::DownLoadPanel);
    ReturnToSongList();
}

void GameCtrl::LeaveReady() {
    if (!runSetUp || GameState != ::lumatrek::GameState::GameReady) return;
    // With this cleared, audio that arrives later is ignored. Unlike GameEnd, this way out updates
    // no saved counts and shows no result.
    runSetUp = false;
    GameState = ::lumatrek::GameState::None;
    BlockManager::Instance().GameEnd();
    PlayerManager::Instance().GameEnd();
    SceneManager::Instance().GameEnd();
    AudioManager::Instance().Stop();
    ReturnToSongList();
}

void GameCtrl::ReturnToSongList() {
    if (IsPanelOpen(PanelType::SongPanel)) return;
    // Whatever screen asked for the song, it has nothing more to offer without it.
    for (const PanelType screen : {PanelType::GamePanel, PanelType::CelebratePanel})
        if (IsPanelOpen(screen)) ClosePanel(screen);
    OpenPanel(PanelType::CommonPanel);
    OpenPanel(PanelType::SongPanel);
}

void GameCtrl::OnHandleLoadAudio(int32_t id) {
    if (id != playingID || !runSetUp) {
        GameLog().Info("the audio is not of the song being played" + std::to_string(id));
        return;
    }
    audioLoaded = true;
    AudioManager::Instance().StopAudionMusic();
    AssetBundleManager::Instance().DisposeDownRequest();
    UserDataManager::Instance().UpdateLastSongID(id);
    ClosePanel(PanelType::SongPanel);
    ClosePanel(PanelType::CelebratePanel);
    ClosePanel(PanelType::CommonPanel);
    OpenPanel(PanelType::GamePanel);
}

void GameCtrl::GameStart() {
    if (!runSetUp) {
        GameLog().Error("the run is not set up, it cannot start" + std::to_string(playingID));
        GameState = ::lumatrek::GameState::None;
        return;
    }
    if (!audioLoaded) {
        // The source still holds the previous song: the level must not run to that music.
        GameLog().Error("the song's audio has not arrived, the run cannot start" + std::to_string(playingID));
        // OnHandleGameState may already have stored GameStart; going back to GameReady keeps
        // LeaveReady usable.
        GameState = ::lumatrek::GameState::GameReady;
        return;
    }
    PlayerManager::Instance().SetPlayerShadow();
    AudioManager::Instance().Play(speedScale);
    GameState = ::lumatrek::GameState::GameRunning;
    // A dash held by a death goes on; the frame step turns the state back to the dash.
    diamondTween.Resume();
}

void GameCtrl::GamePause() {
    AudioManager::Instance().Pause();
    GameState = ::lumatrek::GameState::GamePause;
    // The dash runs on its own tween, not on the frame step, so leaving the running state would
    // not hold it.
    diamondTween.Pause();
}

void GameCtrl::GameResume() {
    if (!runSetUp) {
        GameLog().Error("the run is not set up, it cannot resume" + std::to_string(playingID));
        return;
    }
    AudioManager::Instance().Play(speedScale);
    GameState = ::lumatrek::GameState::GameRunning;
    diamondTween.Resume();
}

void GameCtrl::GameDie() {
    GameState = ::lumatrek::GameState::GameDie;
    diamondTween.Pause();
    AudioManager::Instance().Pause();
    OpenPanel(PanelType::DiePanel);
}

void GameCtrl::GameRevive() {
    BlockManager& blocks = BlockManager::Instance();
    // After a death by lost hearts blockIndex already points to the next block, since
    // OnHandleHitCount raises it after calling GameDie.
    blocks.ResetBlockPos(blockIndex);
    PlayerManager::Instance().ResetRevivePlayer(blocks.GetBlockType(blockIndex));
    // The frame step is idle until the run goes on, so the scenery is brought up to date here.
    SceneManager::Instance().OnUpdaten();
    OpenPanel(PanelType::GamePanel);
}

void GameCtrl::GameDiamond() {
    // One dash at a time: two would both move the root and both end the run.
    diamondTween.Stop(false);
    AudioManager::Instance().Stop();
    engine::SceneObject* root = Root();
    if (root == nullptr) {
        GameLog().Error("the character root is missing, the dash is skipped" + std::to_string(playingID));
        GameState = ::lumatrek::GameState::GameEnd;
        GameEnd();
        return;
    }
    // The dash goes on from where the run stopped: from z = 600 it covers 70 units in 3 s, about
    // 23 units a second, and ends at z = 670.
    const float from = root->GetTransform().WorldPosition().z;
    engine::TweenSettings settings;
    settings.target = &root->GetTransform();
    settings.afterStep = [this] {
        SceneManager::Instance().OnUpdaten();
        BlockManager::Instance().CheckDiamond(PlayerManager::Instance().PlayerPos(),
                                              IntCallBack::Of<&GameCtrl::OnHandleGold>(this));
    };
    settings.whenFinished = [this] {
        GameState = ::lumatrek::GameState::GameEnd;
        GameEnd();
    };
    diamondTween = engine::Engine::Current().Tweens().Add(engine::MakeTweenBetween<float>(
        [this](const float& z) { PlaceRoot(z); }, from, from + DiamondDistance, DiamondTime,
        engine::Ease::Linear, std::move(settings)));
}

void GameCtrl::GameEnd() {
    if (!runSetUp) {
        GameLog().Error("the run is already over" + std::to_string(playingID));
        return;
    }
    // From here a further call only logs an error, so stars, gold and play count are booked once
    // per run.
    runSetUp = false;
    GameState = ::lumatrek::GameState::GameEnd;
    diamondTween.Stop(false);
    BlockManager::Instance().GameEnd();
    PlayerManager::Instance().GameEnd();
    SceneManager::Instance().GameEnd();
    EffectManager::Instance().Dispose();
    AudioManager::Instance().Stop();
    UserDataManager& save = UserDataManager::Instance();
    if (starCount == 3) {
        save.UpdateLevelCount();
        save.UpdateLuckPanelState(0);
    }
    gold += starCount * Common::StarGoldNum;
    const int32_t playCount = save.PlayGameCount();
    // The count is read before the update below. Counts 0, 1, 3 and 5 go straight to the result;
    // 2, 4 and 6 go through an interstitial when there is an ad manager.
    if (playCount == 0 || playCount % 2 == 1) {
        ShowResult();
        save.UpdateNewPlayer(1);
    } else if (ADManager* ads = ADManager::Instance()) {
        ads->ShowInterstitial(CallBack::Of<&GameCtrl::ShowResult>(this));
    } else {
        ShowResult();
    }
    save.UpdatePlayGameCount();
}

void GameCtrl::ShowResult() {
    ClosePanel(PanelType::GamePanel);
    OpenPanel(PanelType::CelebratePanel);
}

void GameCtrl::OnHandleHitCount(int32_t count) {
    if (count != -1 && count < 1) {
        GameLog().Error("the hit count is not valid" + std::to_string(count));
        return;
    }
    if (count == -1) {
        ++missTotal;
        BlockManager::Instance().CheckBlock(blockIndex);
        bloodValue -= 1;
        MessageManager::BroadMessageIfHeard(BusMessages::OnHandleBloodMessage);
        // Starting from 3 hearts, the first three misses leave 2, 1 and 0, and the fourth brings
        // -1 and the death.
        if (bloodValue < 0) {
            GameState = ::lumatrek::GameState::GameDie;
            GameDie();
        }
    } else {
        ++hitTotal;
        // Hits 1 to 10 in a row give 1 point each, 11 to 20 give 2 and later ones 3: twelve
        // straight hits add 10 + 4 = 14 points.
        const int32_t band = count <= 10 ? 1 : (count <= 20 ? 2 : 3);
        PlayerManager::Instance().ShowTrail(band - 1);
        score += band;
    }
    MessageManager::BroadMessageIfHeard(BusMessages::OnHandleScore, score, count);
    blockIndex += 1;
}

void GameCtrl::OnHandleGold(int32_t num) {
    gold += num;
    ++diamondTotal;
}

void GameCtrl::OnHandleGameState(::lumatrek::GameState _gameState) {
    // Stored first so that the handler can replace it: GameStart, for one, turns it to GameRunning
    // or back to an earlier state.
    GameState = _gameState;
    switch (_gameState) {
        case ::lumatrek::GameState::GameReady:
            GameReady(1000, CallBack());
            break;
        case ::lumatrek::GameState::GameStart:
            GameStart();
            break;
        case ::lumatrek::GameState::GameEnd:
            GameEnd();
            break;
        case ::lumatrek::GameState::GamePause:
            GamePause();
            break;
        case ::lumatrek::GameState::GameDie:
            GameDie();
            break;
        case ::lumatrek::GameState::GameRevive:
            GameRevive();
            break;
        case ::lumatrek::GameState::GameResume:
            GameResume();
            break;
        case ::lumatrek::GameState::GameDiamond:
            GameDiamond();
            break;
        default:
            break;
    }
}

void GameCtrl::OnUpdaten() {
    if (GameState != ::lumatrek::GameState::GameRunning && GameState != ::lumatrek::GameState::GameDiamond)
        return;
    PlayerManager::Instance().OnUpdaten();
    // The blocks get the clock as the last frame left it; UpdateProgerss advances it at the end of
    // this step.
    BlockManager::Instance().OnUpdaten(totalTime);
    SceneManager::Instance().OnUpdaten();
    UpdateProgerss();
}

void GameCtrl::UpdateProgerss() {
    totalTime += engine::Engine::Current().GetClock().FrameDelta();
    // While the dash runs its tween alone moves the root along the track.
    if (!diamondTween.IsAlive()) PlaceRoot(BlockManager::Instance().Speed() * totalTime);
    const float levelTime = BlockManager::Instance().TotalTime();
    // A level whose only moment is 0 is over at once.
    // The clock starts below 0 on a device heard late; the progress bar starts empty all the same.
    starProgress = levelTime > 0.0f ? std::max(0.0f, totalTime / levelTime) : ThreeStars;
    UpdateStarCount();
    MessageManager::BroadMessageIfHeard(BusMessages::OnHandleProgress, starProgress);
    // Only a running run enters the dash: a death in this frame (the last block is resolved during the
    // dash) must leave the die screen in charge, and a dash resumed after a pause or a revive goes on.
    if (totalTime - levelTime >= DiamondDelay && GameState == ::lumatrek::GameState::GameRunning) {
        // In a level of 60 s this is reached at 60.1 s. The state is written before GameDiamond,
        // which ends the run at once when the root is missing and must leave GameEnd in place.
        GameState = ::lumatrek::GameState::GameDiamond;
        if (!diamondTween.IsAlive()) GameDiamond();
    }
}

// Depends on progress alone, not on hits or misses. The dash starts only after progress has
// reached 1, so a run that gets there has three stars.
void GameCtrl::UpdateStarCount() {
    if (starProgress >= ThreeStars) {
        starCount = 3;
    } else if (starProgress >= TwoStars) {
        starCount = 2;
    } else if (starProgress >= OneStar) {
        starCount = 1;
    } else {
        starCount = 0;
    }
}

// Writes x and y as 0 each time, so a sideways offset on the root itself would not last. Without a
// root it does nothing.
void GameCtrl::PlaceRoot(float z) {
    if (engine::SceneObject* root = Root()) root->GetTransform().SetWorldPosition({0.0f, 0.0f, z});
}

}  // namespace lumatrek
