#include "src/ui/framework/PanelClasses.h"

#include <map>

#include "src/ui/framework/PanelLogics.h"

namespace lumatrek {

namespace {

struct Tables {
    std::map<std::string, PanelClasses::LogicFactory, std::less<>> logics;
    std::map<PanelType, PanelClasses::PanelFactory> panels;
};

template <class T>
void AddLogic(Tables& tables, const char* name) {
    tables.logics[name] = [] { return BaseLogic::Make<T>(); };
}

void FillDefaults(Tables& tables) {
    tables = {};
    AddLogic<LoadingLogic>(tables, "LoadingLogic");
    AddLogic<SongLogic>(tables, "SongLogic");
    AddLogic<GameLogic>(tables, "GameLogic");
    AddLogic<SettingLogic>(tables, "SettingLogic");
    AddLogic<TipLogic>(tables, "TipLogic");
    AddLogic<DieLogic>(tables, "DieLogic");
    AddLogic<ShopLogic>(tables, "ShopLogic");
    AddLogic<SignLogic>(tables, "SignLogic");
    AddLogic<CelebrateLogic>(tables, "CelebrateLogic");
    AddLogic<GameSettingLogic>(tables, "GameSettingLogic");
    AddLogic<DownLoadLogic>(tables, "DownLoadLogic");
    AddLogic<LackLogic>(tables, "LackLogic");
    AddLogic<CommonLogic>(tables, "CommonLogic");
    AddLogic<RateLogic>(tables, "RateLogic");
    for (const PanelType type :
         {PanelType::GamePanel, PanelType::CelebratePanel, PanelType::SettingPanel, PanelType::LoadingPanel,
          PanelType::TipPanel, PanelType::SongPanel, PanelType::DiePanel, PanelType::SignPanel,
          PanelType::ShopPanel, PanelType::GameSettingPanel, PanelType::DownLoadPanel, PanelType::LackPanel,
          PanelType::CommonPanel, PanelType::RatePanel}) {
        tables.panels[type] = [] { return std::make_shared<BasePanel>(); };
    }
}

Tables& Registered() {
    static Tables tables = [] {
        Tables made;
        FillDefaults(made);
        return made;
    }();
    return tables;
}

}  // namespace

void PanelClasses::RegisterLogic(std::string name, LogicFactory factory) {
    Registered().logics[std::move(name)] = std::move(factory);
}

void PanelClasses::RegisterPanel(PanelType type, PanelFactory factory) {
    Registered().panels[type] = std::move(factory);
}

void PanelClasses::RemovePanel(PanelType type) {
    Registered().panels.erase(type);
}

std::shared_ptr<BaseLogic> PanelClasses::CreateLogic(std::string_view name) {
    const auto found = Registered().logics.find(name);
    return found != Registered().logics.end() ? found->second() : nullptr;
}

std::shared_ptr<BasePanel> PanelClasses::CreatePanel(PanelType type) {
    const auto found = Registered().panels.find(type);
    return found != Registered().panels.end() ? found->second() : nullptr;
}

void PanelClasses::RestoreDefaults() {
    FillDefaults(Registered());
}

}  // namespace lumatrek
