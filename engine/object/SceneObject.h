// A node of the scene: its name, active flag, render layer, transform and attached components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {}

    [[nodiscard]] Scene& OwnerScene() const { return *scene; }
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] const std::string& Layer() const { return layer; }
    void SetLayer(std::string value) { layer = std::move(value); }

    [[nodiscard]] Transform& GetTransform() { return transform; }
    [[nodiscard]] const Transform& GetTransform() const { return transform; }
    // "Game/UIRoot/FirstLayer" style path from the top of the scene.
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] bool ActiveFlag() const { return activeFlag; }
    // Its own flag and every ancestor's; kept up to date as flags and parents change, since the frame
    // hooks ask it of every component every tick.
    [[nodiscard]] bool ActiveInTree() const { return activeInTree; }
    void SetActiveFlag(bool on);

    void KeepAcrossScenes() { keptAcrossScenes = true; }
    [[nodiscard]] bool KeptAcrossScenes() const { return keptAcrossScenes; }

    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& Add(Args&&... args) {
        const std::shared_ptr<T> component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    // Adds an already constructed component (templates build them through the registry).
    void Attach(const std::shared_ptr<Component>& component);

    // The first live component of type T, or nullptr.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const std::shared_ptr<Component>& component : components) {
            if (component->IsDestroyed()) continue;
            if (T* typed = As<T>(component.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const std::shared_ptr<Component>& component : components) {
            if (component->IsDestroyed()) continue;
            if (T* typed = As<T>(component.get())) found.push_back(typed);
        }
        return found;
    }
    // Searches this object and then its descendants, depth first in child order.
    template <class T>
    [[nodiscard]] T* GetInTree() const {
        if (T* own = Get<T>()) return own;
        for (size_t i = 0; i < transform.ChildCount(); ++i) {
            if (T* found = transform.ChildAt(i).Owner().GetInTree<T>()) return found;
        }
        return nullptr;
    }
    // Every live component of type T on this object and then its descendants, depth first in child order.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInTree() const {
        std::vector<T*> found;
        CollectInTree(found);
        return found;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Transform;

    // Brings the cached answer of this object and, where it changed, its subtree in line with the flags.
    void RefreshActiveInTree();

    // A component as T, or nullptr. A final type needs only its exact type compared, far cheaper than
    // the cast's walk of the class graph (rectangle lookups run it up every parent on each layout query).
    template <class T>
    [[nodiscard]] static T* As(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    void CollectInTree(std::vector<T*>& found) const {
        for (const std::shared_ptr<Component>& component : components) {
            if (component->IsDestroyed()) continue;
            if (T* typed = As<T>(component.get())) found.push_back(typed);
        }
        for (size_t i = 0; i < transform.ChildCount(); ++i) transform.ChildAt(i).Owner().CollectInTree(found);
    }

    Scene* scene;
    std::string name;
    std::string layer = "Default";
    Transform transform{*this};
    std::vector<std::shared_ptr<Component>> components;
    bool activeFlag = true;
    bool activeInTree = true;
    bool keptAcrossScenes = false;
    bool sceneRoot = false;
};

}  // namespace engine
