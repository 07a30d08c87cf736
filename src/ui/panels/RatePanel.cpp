/*
 * Collects the star buttons under one object, repaints them at each tap, and on the rate button
 * stores a rate state, closes the panel and opens the store page. OnAwaken has to fill starObj
 * before Init walks its children. The chosen number of stars lives only in the sprites, so the
 * rate button acts the same whichever star was tapped.
 */
#include "src/ui/panels/RatePanel.h"

#include "src/core/ExternalPages.h"
#include "src/core/GameTools.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/EventTriggerListener.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/RectOf.h"
#include "src/ui/panels/SpriteSwap.h"

namespace lumatrek {

namespace {

// Without an ad manager this does nothing, so the dialog opens and closes the same way.
void ShowBanner(bool state) {
    if (ADManager* ads = ADManager::Instance()) ads->ShowBanner(state);
}

}  // namespace

void RatePanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    dialogTrans = RectOf(*container, "Dialog");
    closeBtn = container->Get<engine::Button>("CloseBtn");
    rateBtn = container->Get<engine::Button>("RateBtn");
    maskObj = container->Get<engine::SceneObject>("MaskObj");
    starObj = container->Get<engine::SceneObject>("Star");
    if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnHandleCloseBtn(); });
    if (engine::Button* button = rateBtn.Get()) button->onClick.AddListener([this] { OnHandleRateBtn(); });
    if (engine::SceneObject* mask = maskObj.Get())
        EventTriggerListener::Get(mask)->OnEventPointClick = EventTriggerListener::PointerEvent(
            [this](const engine::PointerEventData&) { OnHandlePointClick(); });
}

void RatePanel::Init() {
    const engine::SceneObject* stars = starObj.Get();
    if (stars == nullptr) return;
    const engine::Transform& row = stars->GetTransform();
    for (size_t i = 0; i < row.ChildCount(); ++i) {
        engine::Button* star = row.ChildAt(i).Owner().Get<engine::Button>();
        // A child without a button is passed over before it can take a number, so decoration
        // between the stars leaves no gap in the numbering.
        if (star == nullptr) continue;
        btnArr.emplace_back(star);
        // Taken after the star is appended, so numbers start at 1 and equal the count of stars to
        // light.
        const int index = static_cast<int>(btnArr.size());
        star->onClick.AddListener([this, index] { SetBtnImage(index); });
    }
}

void RatePanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    GameTools::PlayOpenTweener(dialogTrans.Get(), {}, engine::Ease::OutBack);
    ShowBanner(true);
}

void RatePanel::ClosePanel() {
    ShowBanner(false);
    BasePanel::ClosePanel();
}

void RatePanel::SetBtnImage(int index) {
    PlayClickSound();
    for (size_t i = 0; i < btnArr.size(); ++i) {
        engine::Button* star = btnArr[i].Get();
        if (star == nullptr) continue;
        // Here i counts from 0 and index from 1: a tap on the third star passes 3, which lights
        // positions 0, 1 and 2 and unlights 3 and 4.
        ShowSprite(star->Owner().Get<engine::Image>(), "Setting",
                   static_cast<int>(i) < index ? LitStarSprite : UnlitStarSprite);
    }
}

void RatePanel::OnHandleRateBtn() {
    PlayClickSound();
    UserDataManager::Instance().UpdateRateState(1);
    UIPanelManager::Instance().ClosePanel(panelType);
    OpenPage(StorePageUrl());
}

void RatePanel::OnHandleCloseBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(panelType);
}

void RatePanel::OnHandlePointClick() {
    OnHandleCloseBtn();
}

}  // namespace lumatrek
