#include "engine/object/SceneObject.h"

#include "engine/object/Scene.h"

namespace engine {

std::string SceneObject::Path() const {
    std::string path = name;
    for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Owner().Name() + "/" + path;
    }
    return path;
}

bool SceneObject::ActiveInTree() const {
    for (const SceneObject* object = this; object != nullptr && !object->sceneRoot;) {
        if (!object->activeFlag) return false;
        const Transform* parent = object->transform.parent;
        object = parent != nullptr ? &parent->Owner() : nullptr;
    }
    return true;
}

void SceneObject::SetActiveFlag(bool on) {
    if (activeFlag == on) return;
    activeFlag = on;
    scene->RefreshActivation(*this);
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    component->owner = this;
    components.push_back(component);
    scene->RefreshActivation(*this);
}

}  // namespace engine
