/*
 * Panel records are read from a JSON resource into a list, and a map by panel type is built from
 * that list. The loaded object is held in a slot of the current game root until Unload empties it.
 * References and record pointers handed out point into that object, so they must not be kept
 * across Unload.
 */
#include "src/ui/framework/PanelConfigScriptObject.h"

#include <string>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

std::unique_ptr<PanelConfigScriptObject>& PanelConfigScriptObject::Held() {
    return GameRoot::Current().Slot<std::unique_ptr<PanelConfigScriptObject>>();
}

PanelConfigScriptObject& PanelConfigScriptObject::Instance() {
    std::unique_ptr<PanelConfigScriptObject>& instance = Held();
    if (instance) return *instance;
    // Stored before loading, so a failed load leaves an empty object that later calls return
    // without trying again until Unload.
    instance = std::make_unique<PanelConfigScriptObject>();
    engine::Engine& engine = engine::Engine::Current();
    const engine::Result<std::shared_ptr<const nlohmann::json>> asset =
        engine.GetResources().LoadJson(assetPath);
    if (!asset) {
        engine.GetLog().Error("the panel configuration asset cannot be loaded: " + asset.Error());
    } else if (engine::Result<PanelConfigScriptObject> loaded =
                   engine::FromJson<PanelConfigScriptObject>(*asset.Value());
               !loaded) {
        engine.GetLog().Error("the panel configuration asset is damaged: " + loaded.Error());
    } else {
        // Only the list is taken over; the map is not among the reflected fields and is built
        // below.
        instance->panelArr = std::move(loaded.Value().panelArr);
    }
    instance->BuildDic();
    return *instance;
}

void PanelConfigScriptObject::Unload() {
    Held().reset();
}

void PanelConfigScriptObject::BuildDic() {
    panelDic.clear();
    for (const PanelConfig& config : panelArr) panelDic[config.panelType] = config;
}

const PanelConfig* PanelConfigScriptObject::GetPanelConfigByType(PanelType type) const {
    const auto found = panelDic.find(type);
    if (found != panelDic.end()) return &found->second;
    // Reached for every type after a failed load, since the map is then empty.
    engine::Engine::Current().GetLog().Error("the config is not in dic" + NameOf(type));
    return nullptr;
}

}  // namespace lumatrek
