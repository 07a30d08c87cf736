/*
 * Builds an object's path and carries changes of its active flag and component list to the scene,
 * settling the cached active state down the subtree before the scene is asked to refresh any
 * hooks.
 */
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

void SceneObject::RefreshActiveInTree() {
    const Transform* parent = transform.parent;
    // A detached object answers for its own subtree, and the scene's root is always active.
    const bool above = parent == nullptr || parent->owner->sceneRoot || parent->owner->activeInTree;
    const bool now = sceneRoot || (activeFlag && above);
    // An unchanged answer ends the walk here: the children depend on this object only through it,
    // so theirs still hold.
    if (now == activeInTree) return;
    activeInTree = now;
    for (const std::shared_ptr<SceneObject>& child : transform.children) child->RefreshActiveInTree();
}

void SceneObject::SetActiveFlag(bool on) {
    if (activeFlag == on) return;
    activeFlag = on;
    RefreshActiveInTree();
    scene->RefreshActivation(*this);
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    component->owner = this;
    components.push_back(component);
    scene->RefreshActivation(*this);
}

}  // namespace engine
