#include "src/ui/framework/UIPanelManager.h"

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
    onLanguageArrived = MessageManager::CallBack<>([this] { RefreshLanguage(); });
    MessageManager::AddListener<>(ConfigData::LanguageArrivedMessage, onLanguageArrived);
}

BaseLogic* UIPanelManager::Find(PanelType type) const {
    const auto found = panelDic.find(type);
    return found != panelDic.end() ? found->second.get() : nullptr;
}

bool UIPanelManager::IsOpen(PanelType type) const {
    const BaseLogic* logic = Find(type);
    if (logic == nullptr || !logic->uiPanel) return false;
    const engine::SceneObject* root = logic->uiPanel->panelObj.Get();
    return root != nullptr && root->ActiveInTree();
}

void UIPanelManager::OpenPanel(PanelType type) {
    if (const auto found = panelDic.find(type); found != panelDic.end()) {
        const std::shared_ptr<BaseLogic> logic = found->second;
        logic->OpenPanel();
        return;
    }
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
    panelDic.erase(found);
    logic->Dispose();
}

void UIPanelManager::RefreshLanguage() {
    std::vector<std::shared_ptr<BaseLogic>> logics;
    for (const auto& [type, logic] : panelDic) {
        if (IsOpen(type)) logics.push_back(logic);
    }
    for (const std::shared_ptr<BaseLogic>& logic : logics) logic->ForeceRefresh();
}

void UIPanelManager::SetLanguage(int32_t index) {
    UserDataManager::Instance().UpdateLanguageIndex(index);
    RefreshLanguage();
}

void UIPanelManager::Dispose() {
    MessageManager::RemoveListener<>(ConfigData::LanguageArrivedMessage, onLanguageArrived);
    panelConfigScript = nullptr;
    std::map<PanelType, std::shared_ptr<BaseLogic>> disposing;
    disposing.swap(panelDic);
    for (const auto& [type, logic] : disposing) logic->Dispose();
}

}  // namespace lumatrek
