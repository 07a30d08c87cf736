// The run screen: before the tap the song, the gold and a hint (and, for a returning player, the skin
// chooser); while the run moves the score, the hearts, the progress bar with its stars and a rating word
// for every block; the pause face with its three-second countdown back into the run. It only shows what
// the run controller broadcasts and changes the run through the controller's state handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "src/config/PlayerConfigure.h"
#include "src/core/Timer.h"
#include "src/ui/framework/BasePanel.h"
#include "src/ui/framework/ScrollView.h"
#include "src/ui/panels/EquipItem.h"

namespace lumatrek {

class GamePanel : public BasePanel {
public:
    // The rating word and the hit-count line shown for one block outcome.
    struct Rating {
        std::string word;
        std::string line;
    };
    // By the running hit count (below 1: a miss), in the bands that also give 1, 2 or 3 points.
    [[nodiscard]] static Rating RatingFor(int32_t count);
    // The number the resume countdown shows after `elapsed` seconds: 3, 2, 1, then 0 at its end.
    [[nodiscard]] static int32_t CountdownShown(float elapsed);

    static constexpr float CountdownSeconds = 3.0f;
    // Tiles of the skin chooser and their pitch along the list.
    static constexpr int32_t InitNum = 8;
    static constexpr float ItemWidth = 220.0f;
    static constexpr const char* ItemPath = "Panel/EquipItem";

    GamePanel() = default;
    ~GamePanel() override;

    void OnAwaken() override;
    void Init() override;
    void OnOpenPanel() override;
    // The song's name and level word too, which the panel fills in itself.
    void RefreshLanguage() override;
    void ClosePanel() override;
    // The back key: a moving run pauses, a paused one counts down back in, the skin chooser closes, a run
    // not yet started leads back to the song list and one waiting after a revive ends.
    bool OnBack() override;
    // Space, Enter or a pad's A tap the run screen: a run waiting for its tap starts.
    bool OnConfirm() override;

    // The skin selected in the chooser, -1 before the first selection.
    [[nodiscard]] int32_t SelectItemID() const { return selectItemID; }
    // The price of the selected skin.
    [[nodiscard]] int32_t ItemGold() const { return itemGold; }

    // A touch on the tap area: starts the run (or carries it on after a revive).
    void OnHandlePointDown(const engine::PointerEventData& data);
    // Only a run waiting for its first tap, or for the tap after a revive, takes one.
    [[nodiscard]] static bool RunWaitsForTap();
    void OnHandleExitBtn();
    void OnHandleContinueBtn();
    void OnHandlePauseBtn();
    void OnHandleGoldBtn();
    // The countdown is over: back into the run.
    void OnHandleDone();

    void OnHandleScore(int32_t score, int32_t count);
    void OnHandleProgress(float progress);
    void OnHandleBloodMessage();
    void OnHandleGoldMessage();

    void OnHandleEquipBtn();
    void OnHandleBackBtn();
    void OnHandleWearBtn();
    void OnHandleWearGoldBtn();
    void OnHandleWearADBtn();
    // A skin chosen in the list (or by the handlers): worn on the track at once, and the buttons follow.
    void OnHandleItemClick(int32_t id);
    // The list's refill: tile k shows skin record index + k.
    void OnHandleItemMove(engine::RectTransform* content, int32_t index);

private:
    template <class T>
    [[nodiscard]] engine::Handle<T> Child(const std::string& name) const;
    void SetReadyState(bool on);
    void SetEquipListState(bool on);
    // The game group on and the pause group off, or the reverse.
    void SetGameAnchor(bool on);
    void SetCountdown(bool on);
    void CancelCountdown();
    void RefreshStar();
    void RefreshBlood();
    void FlyStar();
    void InitEquip();
    void RefreshItems();
    void Wear(int32_t id);
    // `action` wrapped so it does nothing once this panel is gone (tween and advert callbacks outlive it).
    [[nodiscard]] std::function<void()> WhileAlive(std::function<void()> action) const;

    engine::Handle<engine::SceneObject> startObj;
    engine::Handle<engine::SceneObject> gameAnchorObj;
    engine::Handle<engine::SceneObject> pauseAnchorObj;
    engine::Handle<engine::SceneObject> readyObj;
    engine::Handle<engine::SceneObject> progressObj;
    engine::Handle<engine::SceneObject> songNameObj;
    engine::Handle<engine::SceneObject> maskObj;
    engine::Handle<engine::Button> equipBtn;
    engine::Handle<engine::Button> pauseBtn;
    engine::Handle<engine::Button> continueBtn;
    engine::Handle<engine::Button> exitBtn;
    engine::Handle<engine::Button> goldBtn;
    engine::Handle<engine::Text> songNameText;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> comboText;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Text> perfectText;
    engine::Handle<engine::Text> pauseTimeText;
    engine::Handle<engine::Image> progressImage;
    engine::Handle<engine::CanvasGroup> breakImageGroup;
    engine::Handle<engine::RectTransform> starTrans;
    engine::Handle<engine::RectTransform> handTrans;
    engine::Handle<engine::RectTransform> bloodTrans;
    engine::Handle<engine::RectTransform> perfectTrans;
    engine::Handle<engine::RectTransform> flyStarTrans;
    engine::Handle<engine::ParticleSystem> comboParticle;
    engine::Handle<engine::SceneObject> breakImageObj;
    engine::Handle<engine::RectTransform> perfectTextTrans;
    std::vector<engine::Handle<engine::Image>> starArr;
    std::vector<engine::Handle<engine::Image>> bloodArr;

    int32_t starCount = -1;
    float rotateValue = 10.0f;
    engine::TweenHandle scoreTweener;
    engine::TweenHandle breakTweener;
    engine::TweenHandle progressTweener;
    engine::TweenHandle flyTweener;
    std::shared_ptr<Timer> timer;

    // The skin chooser.
    engine::Handle<engine::SceneObject> wearingObj;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> wearBtn;
    engine::Handle<engine::Button> wearADBtn;
    engine::Handle<engine::Button> wearGoldBtn;
    engine::Handle<engine::Text> goldCostText;
    engine::Handle<engine::RectTransform> equipListTrans;
    engine::Handle<engine::RectTransform> equipContent;
    int32_t selectItemID = -1;
    int32_t itemGold = 0;
    std::vector<PlayerConfigure> playerArr;
    std::vector<std::unique_ptr<EquipItem>> itemArr;
    std::unique_ptr<ScrollView> scrollView;

    // Tells the callbacks that outlive this panel that it is gone.
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};

}  // namespace lumatrek
