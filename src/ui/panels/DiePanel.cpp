/*
 * Offers a revive after a death and carries out the player's choice. Opening shows the banner and
 * starts a timer that drives OnHandleTimer; a watched advert leads through OnHandleReward to
 * GameRevive, and a refusal leads to GameEnd. The timer calls back into the panel, so opening,
 * closing and destruction all go through CancelTimer.
 */
#include "src/ui/panels/DiePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "src/core/GameTools.h"
#include "src/gameplay/GameCtrl.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"

namespace lumatrek {

// The timer is shared and could outlive the panel, while its callback is bound to this object.
DiePanel::~DiePanel() {
    CancelTimer();
}

void DiePanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    continueBtn = container->Get<engine::Button>("ContinueBtn");
    noBtn = container->Get<engine::SceneObject>("NoBtn");
    progressImage = container->Get<engine::Image>("Progress");
    timeText = container->Get<engine::Text>("Time");
    dialog = container->Get<engine::SceneObject>("Dialog");
    if (engine::Button* button = continueBtn.Get())
        button->onClick.AddListener([this] { OnHandleContinueBtn(); });
    if (engine::SceneObject* refuse = noBtn.Get()) {
        if (auto* button = refuse->Get<engine::Button>())
            button->onClick.AddListener([this] { OnHandleNoBtn(); });
    }
}

void DiePanel::Init() {
    if (engine::Button* button = continueBtn.Get()) PlayPulse(&button->Owner(), 1.2f);
}

void DiePanel::OnOpenPanel() {
    if (ADManager* adverts = ADManager::Instance()) adverts->ShowBanner(true);
    BasePanel::OnOpenPanel();
    if (engine::SceneObject* dialogObj = dialog.Get())
        GameTools::PlayOpenTweener(dialogObj->Get<engine::RectTransform>(), {}, engine::Ease::OutQuad);
    // Hidden again on each opening, since the last countdown may have left it showing.
    if (engine::SceneObject* refuse = noBtn.Get()) refuse->SetActiveFlag(false);
    CancelTimer();
    // Draws the full bar and "4" at once, without waiting for the timer's first step.
    OnHandleTimer(0.0f);
    // The step handler is the only callback given, so the end of the countdown neither closes the
    // panel nor ends the run; that takes a button or the back key.
    timer =
        Timer::Register(static_cast<float>(totalTime), {}, FloatCallBack::Of<&DiePanel::OnHandleTimer>(this));
}

void DiePanel::RefreshPanel() {}

void DiePanel::OnHandleTimer(float t) {
    const float total = static_cast<float>(totalTime);
    if (engine::Image* image = progressImage.Get()) image->SetFillAmount(1.0f - t / total);
    // Whole seconds still to go, so "0" only shows once the time is up and the refuse button comes
    // two seconds in.
    const int32_t shown = std::max(0, static_cast<int32_t>(std::ceil(total - t - 1e-4f)));
    // With a total of 4, t = 0 shows 4, t = 1 shows 3 and t = 3.5 shows 1. The small 1e-4 lets a
    // step at 1.99999 s already show 2, and the max keeps a late step from going below 0.
    if (engine::Text* text = timeText.Get()) text->SetValue(std::to_string(shown));
    engine::SceneObject* refuse = noBtn.Get();
    // Compares the number on screen, so the button appears together with the "2". The flag test
    // avoids activating it again on each later step.
    if (shown <= totalTime - 2 && refuse != nullptr && !refuse->ActiveFlag()) refuse->SetActiveFlag(true);
}

void DiePanel::OnHandleContinueBtn() {
    PlayClickSound();
    ADManager* adverts = AdvertsFor(NameOf(panelType));
    if (adverts == nullptr) return;
    // The advert may finish after the panel is destroyed. The watcher expires with the panel's
    // life token, so it is tested before this object is touched.
    adverts->ShowRewardVideo(CallBack([this, watch = life.Watcher()] {
        if (!watch.expired()) OnHandleReward();
    }));
}

void DiePanel::OnHandleReward() {
    GameCtrl& run = GameCtrl::Instance();
    // A reward that arrives after the run was given up must not bring a finished run back.
    if (run.GameState != GameState::GameDie) {
        engine::Engine::Current().GetLog().Info("the run is not waiting for a revive" +
                                                std::string(GameStateName(run.GameState)));
        // This is where a reward ends up after OnHandleNoBtn, which has already set GameEnd.
        return;
    }
    UIPanelManager::Instance().ClosePanel(PanelType::DiePanel);
    // The state is changed before GameRevive is called, so a second reward would fail the check
    // above.
    run.GameState = GameState::GameRevive;
    run.GameRevive();
}

void DiePanel::OnHandleNoBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(PanelType::DiePanel);
    GameCtrl& run = GameCtrl::Instance();
    run.GameState = GameState::GameEnd;
    run.GameEnd();
}

void DiePanel::ClosePanel() {
    if (ADManager* adverts = ADManager::Instance()) adverts->ShowBanner(false);
    CancelTimer();
    BasePanel::ClosePanel();
}

// Dropping the pointer makes a repeated call harmless, as when a closed panel is destroyed.
void DiePanel::CancelTimer() {
    if (!timer) return;
    timer->Cancel();
    timer->Dispose();
    timer.reset();
}

}  // namespace lumatrek
