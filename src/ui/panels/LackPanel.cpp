/*
 * Trades a watched advert for gold. Opening turns the skin display's camera off and the banner on,
 * and ClosePanel reverses both. When the advert has been watched, its callback asks the life token
 * whether the panel still exists: if so the diamonds fly first and GrantReward runs as they land,
 * otherwise GrantReward runs at once. The gold is added in GrantReward alone, which then closes
 * the dialog.
 */
#include "src/ui/panels/LackPanel.h"

#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/gameplay/EffectManager.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/EventTriggerListener.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/CommonPanel.h"
#include "src/ui/panels/ResultMotion.h"

namespace lumatrek {

void LackPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    closeBtn = container->Get<engine::Button>("CloseBtn");
    adBtn = container->Get<engine::Button>("ADBtn");
    maskObj = container->Get<engine::SceneObject>("MaskObj");
    targetTrans = container->Get<engine::SceneObject>("TargetTrans");
    dialog = container->Get<engine::SceneObject>("Dialog");
    if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnHandleCloseBtn(); });
    if (engine::Button* button = adBtn.Get()) button->onClick.AddListener([this] { OnHandleADBtn(); });
    // The backdrop shares the close button's handler.
    if (EventTriggerListener* listener = EventTriggerListener::Get(maskObj.Get()))
        listener->OnEventPointClick = [this](const engine::PointerEventData&) { OnHandleCloseBtn(); };
}

void LackPanel::Init() {}

void LackPanel::OnOpenPanel() {
    SetDisplayCamera(false);
    // There may be no advert manager; the dialog then opens without a banner.
    if (ADManager* adverts = ADManager::Instance()) adverts->ShowBanner(true);
    BasePanel::OnOpenPanel();
    if (engine::SceneObject* dialogObj = dialog.Get())
        GameTools::PlayOpenTweener(dialogObj->Get<engine::RectTransform>(), {}, engine::Ease::OutQuad);
}

void LackPanel::RefreshPanel() {}

void LackPanel::OnHandleCloseBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(PanelType::LackPanel);
}

void LackPanel::OnHandleADBtn() {
    PlayClickSound();
    // A null result means no advert can be asked for, and the press ends with its click sound.
    ADManager* adverts = AdvertsFor(NameOf(panelType));
    if (adverts == nullptr) return;
    // The advert can finish after the panel is gone, so the callback carries a watcher beside
    // `this`. `this` may be used only in the branch where the watcher has not expired.
    adverts->ShowRewardVideo(CallBack([this, watch = life.Watcher()] {
        // A watched advert is owed its gold even when the dialog has gone meanwhile.
        if (watch.expired()) {
            GrantReward();
        } else {
            OnHandleReward();
        }
    }));
}

void LackPanel::GrantReward() {
    // The gold is added before the close, and the close goes by panel type because no panel object
    // may be left to call.
    UserDataManager::Instance().UpdateGold(RewardGold);
    UIPanelManager::Instance().ClosePanel(PanelType::LackPanel);
}

void LackPanel::OnHandleReward() {
    // Built from a static function, so the effect can call it after the panel is gone. The 10
    // diamonds are only for show: landing adds RewardGold, 500, once and not per diamond.
    const CallBack landed(&LackPanel::GrantReward);
    engine::SceneObject* root = panelObj.Get();
    engine::SceneObject* target = targetTrans.Get();
    if (root == nullptr || target == nullptr) {
        // Nothing to fly between; the advert was watched, so the gold is still due.
        landed();
        return;
    }
    EffectManager::Instance().PlayDiamondEffect(&root->GetTransform(), target->GetTransform().WorldPosition(),
                                                RewardDiamonds, landed, PoolType::UIDiamond);
}

void LackPanel::ClosePanel() {
    SetDisplayCamera(true);
    if (ADManager* adverts = ADManager::Instance()) adverts->ShowBanner(false);
    BasePanel::ClosePanel();
}

void LackPanel::SetDisplayCamera(bool on) {
    // Checked anew on opening and on closing; whether the camera was on before is not remembered,
    // so closing simply enables it while the show state is on.
    if (!CommonPanel::PlayerShowState()) return;
    if (engine::Camera* camera = Common::DisplayCamera()) camera->SetEnabled(on);
}

}  // namespace lumatrek
