// Runs one song from ready to end: holds the run's clock, score, hearts, stars and gold, and tells the
// scenery, character, level, audio and panels what to do at each phase. Panels drive it by setting
// GameState and calling the handler for it; the on-screen display follows through bus messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "src/config/TextIds.h"
#include "src/core/CallBack.h"
#include "src/core/Singleton.h"
#include "src/gameplay/GameState.h"

namespace lumatrek {

class GameCtrl final : public Singleton<GameCtrl> {
public:
    static constexpr int32_t MaxBlood = 3;
    // The dash after the last block: its length in units and its duration in seconds.
    static constexpr float DiamondDistance = 70.0f;
    static constexpr float DiamondTime = 3.0f;
    // How long after the level's last block the dash begins.
    static constexpr float DiamondDelay = 0.1f;
    // The tip shown when the chosen song has no level to play.
    static constexpr int32_t MissingLevelTip = TextId::LevelMissing;

    // Written by the panels before they call a handler.
    ::lumatrek::GameState GameState = ::lumatrek::GameState::None;

    [[nodiscard]] int32_t Score() const { return score; }
    [[nodiscard]] int32_t BloodValue() const { return bloodValue; }
    [[nodiscard]] int32_t StarCount() const { return starCount; }
    [[nodiscard]] int32_t Gold() const { return gold; }
    [[nodiscard]] int32_t PlayingID() const { return playingID; }
    [[nodiscard]] int32_t SceneID() const { return sceneID; }
    [[nodiscard]] const std::string& PlayingName() const { return playingName; }
    // The run clock in seconds.
    [[nodiscard]] float TotalTime() const { return totalTime; }
    [[nodiscard]] int32_t BlockIndex() const { return blockIndex; }
    [[nodiscard]] float StarProgress() const { return starProgress; }
    // Outcomes of this run so far: hits, misses (obstacles included) and diamonds taken.
    [[nodiscard]] int32_t HitTotal() const { return hitTotal; }
    [[nodiscard]] int32_t MissTotal() const { return missTotal; }
    [[nodiscard]] int32_t DiamondTotal() const { return diamondTotal; }

    // Sets up a run of song `id`; `callBack` runs when its audio cannot be loaded. Without its audio (or
    // its level) the run cannot start, and the player is taken to the song list to choose again.
    void GameReady(int32_t id, const CallBack& callBack);
    // Gives up waiting for the song's audio (the download panel's cancel): the request stops and the song
    // list shows.
    void CancelReady();
    // Takes a run set up but not started down again (its screen's back key): the song list shows.
    void LeaveReady();
    void GameStart();
    void GamePause();
    void GameResume();
    void GameDie();
    void GameRevive();
    void GameDiamond();
    void GameEnd();
    // One block outcome: the running hit count of a hit, or -1 for a miss or an obstacle.
    void OnHandleHitCount(int32_t count);
    void OnHandleGold(int32_t num);
    void OnHandleLoadAudio(int32_t id);
    void OnHandleGameState(::lumatrek::GameState _gameState);
    void OnUpdaten();
    void UpdateProgerss();
    void UpdateStarCount();
    void Dispose() override {}

protected:
    void Init() override;

private:
    friend class Singleton<GameCtrl>;
    GameCtrl() = default;

    void ShowResult();
    // Opens the song list (with the top bar) in place of the screen a song was chosen from.
    void ReturnToSongList();
    // The character root, nullptr when the first scene has none.
    [[nodiscard]] engine::SceneObject* Root();
    void PlaceRoot(float z);

    // The character root the run moves along the track.
    engine::Handle<engine::SceneObject> playerParentTrans;
    int32_t blockIndex = 0;
    float speedScale = 1.0f;
    float starProgress = 0.0f;
    float totalTime = 0.0f;
    int32_t bloodValue = MaxBlood;
    int32_t sceneID = 0;
    int32_t playingID = 0;
    std::string playingName;
    int32_t score = 0;
    int32_t starCount = 0;
    int32_t gold = 0;
    int32_t hitTotal = 0;
    int32_t missTotal = 0;
    int32_t diamondTotal = 0;
    // A level is laid out and the run has not ended yet.
    bool runSetUp = false;
    // This run's own song has been put on the run-song source.
    bool audioLoaded = false;
    // The dash; while it runs it alone moves the character root along the track.
    engine::TweenHandle diamondTween;
};

}  // namespace lumatrek
