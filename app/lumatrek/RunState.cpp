/*
 * Builds a JSON report of the run from one table that pairs each field name with a function making
 * its value. RunState calls every maker, while RunStateField walks the same table and calls just
 * the one asked for, so a field added to the table appears in both. Values are read from the
 * game's managers and the engine at the moment of the call. The tip text is the exception: it
 * passes by as a message, so WatchTips must have been called earlier for it to be caught.
 */
#include "app/lumatrek/RunState.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "src/config/ConfigData.h"
#include "src/core/MessageManager.h"
#include "src/core/PanelTypes.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/BlockManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/ScreenKeys.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

namespace {

// Empty until the first tip arrives after WatchTips; from then on it holds the latest text, as
// nothing here clears it.
std::string lastTip;

// A panel with no logic, no uiPanel or no scene object counts as closed, and so does one whose
// object exists but is not active in the tree.
bool IsOpen(PanelType type) {
    const BaseLogic* logic = UIPanelManager::Instance().Find(type);
    if (logic == nullptr || !logic->uiPanel) return false;
    const engine::SceneObject* root = logic->uiPanel->panelObj.Get();
    return root != nullptr && root->ActiveInTree();
}

// The path of the button the keys' focus is on, or null.
nlohmann::json Focus() {
    // Looked up afresh on each call, so no pointer into the scene is kept; a missing object,
    // component or focus gives a JSON null.
    const engine::SceneObject* game = engine::Engine::Current().GetScene().Find("Game");
    const ScreenKeys* keys = game != nullptr ? game->Get<ScreenKeys>() : nullptr;
    const engine::Button* focused = keys != nullptr ? keys->Focus().Focused() : nullptr;
    return focused != nullptr ? nlohmann::json(focused->Owner().Path()) : nlohmann::json();
}

nlohmann::json Panels() {
    nlohmann::json panels = nlohmann::json::object();
    // Walks the enum by number, so the types from GamePanel to CalibratePanel must have
    // consecutive values. A type added after CalibratePanel is reported only if this end is moved.
    for (int32_t value = static_cast<int32_t>(PanelType::GamePanel);
         value <= static_cast<int32_t>(PanelType::CalibratePanel); ++value) {
        const auto type = static_cast<PanelType>(value);
        panels[NameOf(type)] = IsOpen(type);
    }
    return panels;
}

// Each field with the code that makes it, in the order of the report.
using FieldMaker = nlohmann::json (*)();
const std::vector<std::pair<std::string_view, FieldMaker>>& Fields() {
    // Built once, on the first call. The lambdas capture nothing and so convert to plain function
    // pointers; building the table runs none of them.
    static const std::vector<std::pair<std::string_view, FieldMaker>> fields{
        {"GameState", [] { return nlohmann::json(GameStateName(GameCtrl::Instance().GameState)); }},
        {"Score", [] { return nlohmann::json(GameCtrl::Instance().Score()); }},
        {"BloodValue", [] { return nlohmann::json(GameCtrl::Instance().BloodValue()); }},
        {"StarCount", [] { return nlohmann::json(GameCtrl::Instance().StarCount()); }},
        {"Gold", [] { return nlohmann::json(GameCtrl::Instance().Gold()); }},
        {"PlayingID", [] { return nlohmann::json(GameCtrl::Instance().PlayingID()); }},
        {"PlayingName", [] { return nlohmann::json(GameCtrl::Instance().PlayingName()); }},
        {"SceneID", [] { return nlohmann::json(GameCtrl::Instance().SceneID()); }},
        {"totalTime", [] { return nlohmann::json(GameCtrl::Instance().TotalTime()); }},
        {"progress", [] { return nlohmann::json(GameCtrl::Instance().StarProgress()); }},
        {"levelTime", [] { return nlohmann::json(BlockManager::Instance().TotalTime()); }},
        {"blockIndex", [] { return nlohmann::json(GameCtrl::Instance().BlockIndex()); }},
        {"blockTotal", [] { return nlohmann::json(BlockManager::Instance().BlockTotal()); }},
        {"hits", [] { return nlohmann::json(GameCtrl::Instance().HitTotal()); }},
        {"misses", [] { return nlohmann::json(GameCtrl::Instance().MissTotal()); }},
        {"diamonds", [] { return nlohmann::json(GameCtrl::Instance().DiamondTotal()); }},
        {"musicSeconds", [] { return nlohmann::json(AudioManager::Instance().PlayingTime()); }},
        {"musicPlaying", [] { return nlohmann::json(AudioManager::Instance().IsAudioPlaying()); }},
        {"LastAudioID", [] { return nlohmann::json(AudioManager::Instance().LastAudioID()); }},
        {"tablesReady", [] { return nlohmann::json(ConfigData::Instance().AllTablesArrived()); }},
        {"timeScale", [] { return nlohmann::json(engine::Engine::Current().GetClock().TimeScale()); }},
        {"panels", &Panels},
        {"focus", &Focus},
        {"tip", [] { return nlohmann::json(lastTip); }},
        {"save", [] { return nlohmann::json(engine::ToJson(UserDataManager::Instance().Record())); }},
    };
    return fields;
}

}  // namespace

void WatchTips() {
    // Each call adds another listener and nothing here removes one, so a single call per run is
    // enough.
    MessageManager::AddListener(BusMessages::OnHandleTipMessage,
                                [](const std::string& text) { lastTip = text; });
}

nlohmann::json RunState() {
    nlohmann::json state = nlohmann::json::object();
    // nlohmann::json sorts its object keys, so the table sets the order in which the makers run,
    // not the order of the printed keys.
    for (const auto& [name, make] : Fields()) state[std::string(name)] = make();
    return state;
}

std::optional<nlohmann::json> RunStateField(std::string_view name) {
    // Matches whole top-level names: "panels" is found, a path into it is not. A field whose value
    // is JSON null, such as "focus" without a focused button, still returns a filled optional,
    // unlike an unknown name.
    for (const auto& [field, make] : Fields())
        if (field == name) return make();
    return std::nullopt;
}

}  // namespace lumatrek
