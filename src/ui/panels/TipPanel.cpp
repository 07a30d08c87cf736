/*
 * Turns a tip message into a sliding text box whose tween closes the panel when it ends. Opening
 * hides the box, and a message shows it again, so the panel must be open before the message is
 * sent.
 */
#include "src/ui/panels/TipPanel.h"

#include "engine/Engine.h"
#include "engine/tween/ValueTween.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/RectOf.h"

namespace lumatrek {

void TipPanel::OnAwaken() {
    if (PanelContainer* container = panelContainer.Get()) {
        tipText = container->Get<engine::Text>("Tip");
        tipRectTrans = RectOf(*container, "TipMask");
    }
    AddMessageListener(BusMessages::OnHandleTipMessage,
                       [this](const std::string& text) { OnHandleTipMessage(text); });
}

void TipPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    if (engine::RectTransform* box = tipRectTrans.Get()) box->Owner().SetActiveFlag(false);
}

void TipPanel::OnHandleTipMessage(const std::string& text) {
    engine::RectTransform* box = tipRectTrans.Get();
    if (box == nullptr) return;
    box->Owner().SetActiveFlag(true);
    if (engine::Text* label = tipText.Get()) label->SetValue(text);
    // The old slide must end first, or its finish would close the panel part-way through the new
    // message.
    tipTweener.Stop(false);
    const engine::Handle<engine::RectTransform> target(box);
    engine::TweenSettings settings;
    settings.target = box;
    // Real time: a tip shown while game time stands still (the launch splash, a pause) still goes away.
    settings.clock = engine::TweenClock::Real;
    // Captures the panel's type by value, so finishing does not reach through the panel object.
    settings.whenFinished = [type = panelType] { UIPanelManager::Instance().ClosePanel(type); };
    tipTweener = engine::Engine::Current().Tweens().Add(engine::MakeTweenBetween<float>(
        [target](const float& y) {
            // The box may be destroyed during the slide, so the handle is asked again on each
            // step.
            if (engine::RectTransform* alive = target.Get()) {
                alive->SetAnchoredPosition(glm::vec2(alive->AnchoredPosition().x, y));
            }
        },
        0.0f, SlideHeight, SlideTime, engine::Ease::OutQuad, std::move(settings)));
}

}  // namespace lumatrek
