/*
 * Wires the buttons and the surrounding mask to two handlers when the panel awakens, and routes
 * the back key into the cancelling one. Both handlers play the click sound and close the panel
 * through UIPanelManager by its panelType; the quit handler alone goes on to ask the engine's app
 * to quit.
 */
#include "src/ui/panels/QuitPanel.h"

#include "engine/Engine.h"
#include "src/core/GameTools.h"
#include "src/ui/framework/EventTriggerListener.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/RectOf.h"

namespace lumatrek {

void QuitPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    dialogTrans = RectOf(*container, "Dialog");
    if (auto* button = container->Get<engine::Button>("QuitBtn"))
        button->onClick.AddListener([this] { OnHandleQuitBtn(); });
    // Both buttons share the cancel handler, and the null check lets a template carry just one of
    // them.
    for (const char* name : {"CancelBtn", "CloseBtn"}) {
        if (auto* button = container->Get<engine::Button>(name))
            button->onClick.AddListener([this] { OnHandleCancelBtn(); });
    }
    if (engine::SceneObject* mask = container->Get<engine::SceneObject>("MaskObj"))
        EventTriggerListener::Get(mask)->OnEventPointClick = EventTriggerListener::PointerEvent(
            [this](const engine::PointerEventData&) { OnHandleCancelBtn(); });
}

void QuitPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    GameTools::PlayOpenTweener(dialogTrans.Get(), {}, engine::Ease::OutBack);
}

bool QuitPanel::OnBack() {
    OnHandleCancelBtn();
    return true;
}

void QuitPanel::OnHandleQuitBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(panelType);
    engine::Engine::Current().App().RequestQuit();
}

void QuitPanel::OnHandleCancelBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(panelType);
}

}  // namespace lumatrek
