/*
 * Template entries become a lookup from item name to a scene object or component. Load reads the
 * entries, PackDic resolves them below the owner and fills the map, and Find serves the typed Get
 * from it, so names are found only after PackDic has run.
 */
#include "src/ui/framework/PanelContainer.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace lumatrek {

namespace {

// Gives nullptr when the path leads nowhere or no live component has exactly the wanted type name;
// with several of that type, the first one wins.
engine::Object* Resolve(engine::SceneObject& root, const ContainerConfig& config) {
    engine::Transform* found = root.GetTransform().FindByPath(config.itemPath);
    if (found == nullptr) return nullptr;
    engine::SceneObject& object = found->Owner();
    if (config.itemComponent.empty()) return &object;
    for (const std::shared_ptr<engine::Component>& component : object.Components()) {
        if (!component->IsDestroyed() && component->TypeName() == config.itemComponent)
            return component.get();
    }
    return nullptr;
}

}  // namespace

void PanelContainer::PackDic() {
    objDic.clear();
    for (ContainerConfig& config : configArr) {
        // Handles that are still alive are kept, so packing again only looks up targets that were
        // missing or have been destroyed.
        if (!config.itemObj.IsAlive()) config.itemObj = Resolve(Owner(), config);
        if (objDic.contains(config.itemName)) {
            engine::Engine::Current().GetLog().Error("the itemName is already Exist->" + config.itemName);
            continue;
        }
        // An unresolved entry is stored too, so it still claims its name against later duplicates,
        // and Find reports it as missing.
        objDic.emplace(config.itemName, config.itemObj);
    }
}

engine::Object* PanelContainer::Find(const std::string& name) const {
    const auto found = objDic.find(name);
    engine::Object* object = found != objDic.end() ? found->second.Get() : nullptr;
    if (object == nullptr) engine::Engine::Current().GetLog().Error("the obj is not in dic ->" + name);
    return object;
}

void PanelContainer::LogWrongType(const std::string& name, std::string_view type) {
    engine::Engine::Current().GetLog().Error("the objName :" + name +
                                             " is not the type-> :" + std::string(type));
}

void PanelContainer::Load(const nlohmann::json& properties) {
    const auto items = properties.find("items");
    if (items == properties.end() || !items->is_array()) return;
    for (const nlohmann::json& item : *items) {
        if (!item.is_object()) continue;
        // Entries are appended to those already listed. A missing key becomes an empty string, so
        // an entry with only a name stands for the root object itself.
        configArr.push_back({item.value("name", std::string()),
                             item.value("path", std::string()),
                             item.value("component", std::string()),
                             {}});
    }
}

void PanelContainer::Describe(nlohmann::json& summary) const {
    nlohmann::json names = nlohmann::json::array();
    for (const ContainerConfig& config : configArr) names.push_back(config.itemName);
    summary["items"] = std::move(names);
}

}  // namespace lumatrek
