// The named children of a panel template, on its root: each entry names a scene object (by its path below
// the root; "" is the root itself) or one of its components. In a template:
//   {"type": "PanelContainer", "items": [{"name": "CloseBtn", "path": "Dialog/CloseBtn", "component":
//   "Button"},
//                                        {"name": "MaskObj", "path": "MaskObj"}]}
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace lumatrek {

struct ContainerConfig {
    std::string itemName;
    // Where the object is in the template, resolved by PackDic.
    std::string itemPath;
    // The component's type name; empty for the scene object itself.
    std::string itemComponent;
    engine::Handle<engine::Object> itemObj;
};

class PanelContainer final : public engine::Component {
public:
    static constexpr std::string_view typeName = "PanelContainer";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    std::vector<ContainerConfig> configArr;

    // Resolves every entry and rebuilds the lookup in array order; a repeated name keeps the first entry
    // and logs "the itemName is already Exist->" + the name.
    void PackDic();

    // The object named `name` as a T (a component type or engine::SceneObject), or nullptr (logged).
    template <class T>
    [[nodiscard]] T* Get(const std::string& name) const {
        engine::Object* object = Find(name);
        if (object == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr) LogWrongType(name, TypeNameOf<T>());
        return typed;
    }

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

private:
    template <class T>
    static std::string_view TypeNameOf() {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return "SceneObject";
        } else {
            return T::typeName;
        }
    }
    [[nodiscard]] engine::Object* Find(const std::string& name) const;
    static void LogWrongType(const std::string& name, std::string_view type);

    std::map<std::string, engine::Handle<engine::Object>, std::less<>> objDic;
};

}  // namespace lumatrek
