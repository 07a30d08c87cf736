/*
 * Builds a panel's scene objects from its template and takes them through shown, hidden and
 * destroyed. InitPanel has to come first, since it fills the handles the other methods work
 * through; those methods check the root handle and leave the scene alone when it is empty. Hiding
 * keeps the objects for the next opening, whereas a close type of Destroy goes through the panel
 * manager.
 */
#include "src/ui/framework/BasePanel.h"

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/ui/framework/EventCallBack.h"
#include "src/ui/framework/LanguageText.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

bool BasePanel::InitPanel(const PanelConfig& config) {
    panelType = config.panelType;
    panelLayer = config.panelLayer;
    panelCloseType = config.panelCloseType;
    // Reads panelLayer, so the record is copied before this call. It reports failure only by
    // leaving panelObj empty, which the check below catches.
    SetPanelLayer(config.panelPath);
    engine::SceneObject* root = panelObj.Get();
    if (root == nullptr) {
        engine::Engine::Current().GetLog().Error("the panel is null" + NameOf(panelType));
        return false;
    }
    panelTrans = root->Get<engine::RectTransform>();
    panelContainer = root->Get<PanelContainer>();
    if (PanelContainer* container = panelContainer.Get()) container->PackDic();
    OnAwaken();
    Init();
    return true;
}

void BasePanel::SetPanelLayer(const std::string& panelPath) {
    engine::SceneObject* layer = nullptr;
    switch (panelLayer) {
        case PanelLayer::FirstLayer:
            layer = Common::FirstLayerObj();
            break;
        case PanelLayer::SeondLayer:
            layer = Common::SecondLayerObj();
            break;
        case PanelLayer::ThirdLayer:
            layer = Common::ThirdLayerObj();
            break;
    }
    if (layer == nullptr) return;
    panelObj = GameTools::ResourceLoadPanel(panelPath, layer);
}

void BasePanel::OnOpenPanel() {
    engine::SceneObject* root = panelObj.Get();
    if (root == nullptr) return;
    root->SetActiveFlag(true);
    root->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    root->GetTransform().MoveToLast();
    // The table texts go in first, so what the panel fills in itself in RefreshPanel has the last
    // word.
    RefreshLanguage();
    RefreshPanel();
}

void BasePanel::RefreshLanguage() {
    const engine::SceneObject* root = panelObj.Get();
    if (root == nullptr) return;
    for (const LanguageText* text : root->GetAllInTree<LanguageText>()) text->Apply();
}

void BasePanel::ClosePanel() {
    if (panelCloseType == PanelCloseType::Destroy) {
        // Returns straight after this call without touching a member, as the manager may have let
        // go of this panel by then.
        UIPanelManager::Instance().DestroyPanel(panelType);
        return;
    }
    if (engine::SceneObject* root = panelObj.Get()) {
        root->SetActiveFlag(false);
        root->GetTransform().SetLocalPosition(Common::HidePos);
    }
}

void BasePanel::Dispose() {
    // The list is swapped out first: nothing may walk it while it changes.
    const std::vector<std::function<void()>> dropping = std::move(subscriptions);
    subscriptions.clear();
    for (const std::function<void()>& unsubscribe : dropping) unsubscribe();
    if (engine::SceneObject* root = panelObj.Get()) {
        // Hidden at once, because the objects themselves stay in the scene until ClosePanelTime
        // has passed.
        root->SetActiveFlag(false);
        engine::Engine::Current().GetScene().DestroyAfter(*root, Common::ClosePanelTime);
    }
    panelObj.Reset();
    panelTrans.Reset();
}

void BasePanel::SendBtnClickMessage(PanelBtnType type) {
    EventCallBack::Instance().OnHandleBtnClick(type);
}

}  // namespace lumatrek
