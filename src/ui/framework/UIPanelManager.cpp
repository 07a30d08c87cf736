/*
 * Keeps one logic object per panel type in panelDic, and works out from it which panels are open
 * and in what order they lie. The first opening builds the logic from its configuration record;
 * later openings and closings reuse it until DestroyPanel or Dispose drops it. Panel code may call
 * back into the manager, so the methods hold their own shared pointers and change the map before
 * or after such calls, not during a walk over it.
 */
#include "src/ui/framework/UIPanelManager.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/core/Panels.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/PanelClasses.h"

namespace lumatrek {

void UIPanelManager::Init() {
    Singleton<UIPanelManager>::Init();
    panelConfigScript = &PanelConfigScriptObject::Instance();
    panelDic.clear();
    InstallPanelOpener({[](PanelType type) { Instance().OpenPanel(type); },
                        [](PanelType type) { Instance().ClosePanel(type); },
                        [](PanelType type) { return Instance().IsOpen(type); }});
    // Kept in a member because Dispose has to hand the same callback to RemoveListener.
    onLanguageArrived = MessageManager::CallBack<>([this] { RefreshLanguage(); });
    MessageManager::AddListener<>(ConfigData::LanguageArrivedMessage, onLanguageArrived);
}

BaseLogic* UIPanelManager::Find(PanelType type) const {
    const auto found = panelDic.find(type);
    return found != panelDic.end() ? found->second.get() : nullptr;
}

// An entry in panelDic is not enough: the view must exist, its scene object must still be there,
// and it must be active along with its parents.
bool UIPanelManager::IsOpen(PanelType type) const {
    const BaseLogic* logic = Find(type);
    if (logic == nullptr || !logic->uiPanel) return false;
    const engine::SceneObject* root = logic->uiPanel->panelObj.Get();
    return root != nullptr && root->ActiveInTree();
}

void UIPanelManager::OpenPanel(PanelType type) {
    if (const auto found = panelDic.find(type); found != panelDic.end()) {
        // This copy keeps the logic alive should its own code destroy the panel during the call.
        const std::shared_ptr<BaseLogic> logic = found->second;
        logic->OpenPanel();
        return;
    }
    // Fetched again here because Dispose clears the pointer.
    if (panelConfigScript == nullptr) panelConfigScript = &PanelConfigScriptObject::Instance();
    engine::Log& log = engine::Engine::Current().GetLog();
    const PanelConfig* config = panelConfigScript->GetPanelConfigByType(type);
    if (config == nullptr) {
        log.Error("the panel type is not exist" + NameOf(type));
        return;
    }
    const std::shared_ptr<BaseLogic> logic = PanelClasses::CreateLogic(config->LogicType);
    if (!logic) {
        log.Error("the logicType is null or is not the subClass of baselogic");
        return;
    }
    // A copy: opening runs panel code, which may reach the manager again.
    const PanelConfig record = *config;
    if (!logic->InitPanel(record)) {
        // Not kept: the next opening builds it anew and says again what is missing.
        logic->Dispose();
        return;
    }
    // Entered only after InitPanel succeeded, so Find and IsOpen do not see the panel while it is
    // being built.
    panelDic[type] = logic;
}

void UIPanelManager::ClosePanel(PanelType type) {
    const auto found = panelDic.find(type);
    if (found == panelDic.end()) {
        engine::Engine::Current().GetLog().Info("the Panel type is not in dic" + NameOf(type));
        return;
    }
    const std::shared_ptr<BaseLogic> logic = found->second;
    logic->ClosePanel();
}

void UIPanelManager::DestroyPanel(PanelType type) {
    const auto found = panelDic.find(type);
    if (found == panelDic.end()) {
        engine::Engine::Current().GetLog().Info("the Panel type is not in dic" + NameOf(type));
        return;
    }
    const std::shared_ptr<BaseLogic> logic = found->second;
    // Erased before Dispose, so code that runs during the teardown no longer finds this logic, and
    // an opening from there builds a new one.
    panelDic.erase(found);
    logic->Dispose();
}

void UIPanelManager::RefreshLanguage() {
    // Collected first and refreshed afterwards, so a refresh that opens or destroys a panel cannot
    // upset the walk over panelDic.
    std::vector<std::shared_ptr<BaseLogic>> logics;
    for (const auto& [type, logic] : panelDic) {
        if (IsOpen(type)) logics.push_back(logic);
    }
    for (const std::shared_ptr<BaseLogic>& logic : logics) logic->ForeceRefresh();
}

bool UIPanelManager::Back() {
    return OfferTopDown(&BasePanel::OnBack);
}

bool UIPanelManager::Confirm() {
    return OfferTopDown(&BasePanel::OnConfirm);
}

bool UIPanelManager::OfferTopDown(bool (BasePanel::*handler)()) {
    // Later layers draw above earlier ones, and in a layer the panel opened last is its last child.
    using Placed = std::tuple<PanelLayer, size_t, std::shared_ptr<BaseLogic>>;
    std::vector<Placed> open;
    for (const auto& [type, logic] : panelDic) {
        if (!IsOpen(type)) continue;
        open.emplace_back(logic->uiPanel->panelLayer, logic->uiPanel->panelObj->GetTransform().SiblingIndex(),
                          logic);
    }
    // Descending by layer, then by sibling index: layer 2, index 0 comes before layer 1, index 5.
    std::sort(open.begin(), open.end(), [](const Placed& a, const Placed& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) > std::tie(std::get<0>(b), std::get<1>(b));
    });
    // Stops at the first panel whose handler returns true, so those below it are not asked; with
    // no open panel the result is false.
    return std::any_of(open.begin(), open.end(), [handler](const Placed& placed) {
        return (*std::get<2>(placed)->uiPanel.*handler)();
    });
}

void UIPanelManager::SetLanguage(int32_t index) {
    // The new index is stored before the refresh, so the panels are re-shown with it already in
    // place.
    UserDataManager::Instance().UpdateLanguageIndex(index);
    RefreshLanguage();
}

void UIPanelManager::Dispose() {
    // The listener goes first, so no language message can start a refresh while the panels are
    // being torn down.
    MessageManager::RemoveListener<>(ConfigData::LanguageArrivedMessage, onLanguageArrived);
    panelConfigScript = nullptr;
    std::map<PanelType, std::shared_ptr<BaseLogic>> disposing;
    // The swap leaves panelDic empty, so a logic that calls the manager from its Dispose finds no
    // panels and cannot disturb this loop.
    disposing.swap(panelDic);
    for (const auto& [type, logic] : disposing) logic->Dispose();
}

}  // namespace lumatrek
