/*
 * Two lookup tables turn a logic name or a panel type into a new object by running the factory
 * stored under that key. Both tables sit in one slot of the current game root, so registering,
 * removing and creating work on the same data. The defaults are written into them through two
 * small templates, and a later registration under the same key replaces the default. An unknown
 * key yields nullptr and is not logged here.
 */
#include "src/ui/framework/PanelClasses.h"

#include <map>

#include "src/core/GameRoot.h"
#include "src/ui/framework/PanelLogics.h"
#include "src/ui/panels/CalibratePanel.h"
#include "src/ui/panels/CelebratePanel.h"
#include "src/ui/panels/CommonPanel.h"
#include "src/ui/panels/DiePanel.h"
#include "src/ui/panels/DownLoadPanel.h"
#include "src/ui/panels/GamePanel.h"
#include "src/ui/panels/GameSettingPanel.h"
#include "src/ui/panels/LackPanel.h"
#include "src/ui/panels/LoadingPanel.h"
#include "src/ui/panels/QuitPanel.h"
#include "src/ui/panels/RatePanel.h"
#include "src/ui/panels/SettingPanel.h"
#include "src/ui/panels/ShopPanel.h"
#include "src/ui/panels/SignPanel.h"
#include "src/ui/panels/SongPanel.h"
#include "src/ui/panels/TipPanel.h"

namespace lumatrek {

namespace {

struct Tables {
    // The transparent comparison lets CreateLogic search with a string_view without building a
    // std::string first.
    std::map<std::string, PanelClasses::LogicFactory, std::less<>> logics;
    std::map<PanelType, PanelClasses::PanelFactory> panels;
};

template <class T>
void AddLogic(Tables& tables, const char* name) {
    // Logics are built through BaseLogic::Make and not plain make_shared, because a new logic must
    // also end up in the button registry.
    tables.logics[name] = [] { return BaseLogic::Make<T>(); };
}

template <class T>
void AddPanel(Tables& tables, PanelType type) {
    tables.panels[type] = [] { return std::make_shared<T>(); };
}

void FillDefaults(Tables& tables) {
    // Emptying both tables first drops entries under keys that are not listed below; overwriting
    // alone would leave them in place.
    tables = {};
    // The string is the key that a record's LogicType has to match exactly. Renaming the C++ class
    // alone changes nothing, while changing the string makes CreateLogic return nullptr for
    // records that still use the old one.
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
    AddLogic<QuitLogic>(tables, "QuitLogic");
    AddLogic<CalibrateLogic>(tables, "CalibrateLogic");
    AddPanel<GamePanel>(tables, PanelType::GamePanel);
    AddPanel<CelebratePanel>(tables, PanelType::CelebratePanel);
    AddPanel<SettingPanel>(tables, PanelType::SettingPanel);
    AddPanel<LoadingPanel>(tables, PanelType::LoadingPanel);
    AddPanel<TipPanel>(tables, PanelType::TipPanel);
    AddPanel<SongPanel>(tables, PanelType::SongPanel);
    AddPanel<DiePanel>(tables, PanelType::DiePanel);
    AddPanel<SignPanel>(tables, PanelType::SignPanel);
    AddPanel<ShopPanel>(tables, PanelType::ShopPanel);
    AddPanel<GameSettingPanel>(tables, PanelType::GameSettingPanel);
    AddPanel<DownLoadPanel>(tables, PanelType::DownLoadPanel);
    AddPanel<LackPanel>(tables, PanelType::LackPanel);
    AddPanel<CommonPanel>(tables, PanelType::CommonPanel);
    AddPanel<RatePanel>(tables, PanelType::RatePanel);
    AddPanel<QuitPanel>(tables, PanelType::QuitPanel);
    AddPanel<CalibratePanel>(tables, PanelType::CalibratePanel);
}

// The tables of the game root, filled with the game's own classes when first asked for.
struct RootTables {
    RootTables() { FillDefaults(tables); }
    Tables tables;
};

// Fetched anew on each call and not cached, so the tables always belong to the root that is
// current at that moment.
Tables& Registered() {
    return GameRoot::Current().Slot<RootTables>().tables;
}

}  // namespace

void PanelClasses::RegisterLogic(std::string name, LogicFactory factory) {
    // The factory must not be empty: it is stored unchecked, and calling an empty std::function
    // throws std::bad_function_call.
    Registered().logics[std::move(name)] = std::move(factory);
}

void PanelClasses::RegisterPanel(PanelType type, PanelFactory factory) {
    Registered().panels[type] = std::move(factory);
}

void PanelClasses::RemovePanel(PanelType type) {
    // Erasing a type that has no entry does nothing.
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
    // Panels and logics that were already created stay with their owners; only later Create calls
    // see the restored factories.
    FillDefaults(Registered());
}

}  // namespace lumatrek
