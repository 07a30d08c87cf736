/*
 * Keeps the links of the tree and works out placement by walking up them. World queries go through
 * Parent, which hides the scene's root, so the root's own placement does not count for the objects
 * below it. A link is held twice, as the child's parent pointer and as its entry in the parent's
 * children, and DetachChild and AttachTo change both. World values are rebuilt from the local ones
 * on each query; only the local matrix is kept, until a setter marks it due.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    if (parent == nullptr || parent->owner->sceneRoot) return nullptr;
    return parent;
}

Transform& Transform::ChildAt(size_t index) const {
    return children.at(index)->GetTransform();
}

std::shared_ptr<SceneObject> Transform::DetachChild(SceneObject& child) {
    const auto found =
        std::find_if(children.begin(), children.end(),
                     [&child](const std::shared_ptr<SceneObject>& each) { return each.get() == &child; });
    if (found == children.end()) return nullptr;
    std::shared_ptr<SceneObject> detached = *found;
    children.erase(found);
    child.transform.parent = nullptr;
    // With no parent its own flag alone decides; AttachTo settles the state again under the new
    // parent before it refreshes the hooks.
    child.RefreshActiveInTree();
    return detached;
}

void Transform::AttachTo(Transform* newParent, bool keepWorld) {
    Scene& scene = owner->OwnerScene();
    Transform& target = newParent != nullptr ? *newParent : scene.TopTransform();
    // Moving under itself or one of its descendants would close a loop, so that is ignored;
    // attaching to the same parent again only moves it last.
    if (&target == parent || &target == this || target.IsDescendantOf(*this)) {
        if (&target == parent) MoveToLast();
        return;
    }
    // Read while the old parents are still linked, since world values are derived through them.
    const glm::vec3 worldPosition = WorldPosition();
    const glm::quat worldRotation = WorldRotation();
    const glm::vec3 worldScale = WorldScale();
    const std::vector<RectTransform::Anchoring> anchoring =
        keepWorld ? std::vector<RectTransform::Anchoring>() : RectTransform::AnchoringOf(*this);
    std::shared_ptr<SceneObject> self = parent != nullptr ? parent->DetachChild(*owner) : nullptr;
    // An object with no parent has no entry to take over, so a shared pointer must already own it
    // here.
    if (!self) self = std::static_pointer_cast<SceneObject>(owner->shared_from_this());
    parent = &target;
    target.children.push_back(self);
    owner->RefreshActiveInTree();
    if (keepWorld) {
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
        const glm::vec3 parentScale = target.owner->sceneRoot ? glm::vec3(1.0f) : target.WorldScale();
        // A world scale of 2 under a parent scale of -4 gives 2 / 4 * -1 = -0.5, and -4 * -0.5 is
        // 2 again. A parent scale of 0 divides by 1e-6 instead, and its sign of 0 makes the local
        // scale 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                      glm::sign(parentScale));
    }
    for (const RectTransform::Anchoring& each : anchoring) each.rect->ApplyParentResize(each.parentRect);
    scene.RefreshActivation(*owner);
}

size_t Transform::SiblingIndex() const {
    if (parent == nullptr) return 0;
    const auto& siblings = parent->children;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::shared_ptr<SceneObject>& each) { return each.get() == owner; });
    return static_cast<size_t>(found - siblings.begin());
}

void Transform::MoveToSiblingIndex(size_t index) {
    if (parent == nullptr) return;
    auto& siblings = parent->children;
    const size_t current = SiblingIndex();
    const std::shared_ptr<SceneObject> self = siblings[current];
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    // The index counts places after the removal: moving A of A, B, C to 3 is cut to 2 and gives B,
    // C, A.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), self);
}

void Transform::MoveToLast() {
    if (parent != nullptr) MoveToSiblingIndex(parent->children.size());
}

// An empty path gives this transform itself. Among children of equal name the first one not
// destroyed is taken, and the others are not tried if a later step fails.
Transform* Transform::FindByPath(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const std::shared_ptr<SceneObject>& child : current->children) {
            if (!child->IsDestroyed() && child->Name() == part) {
                next = &child->GetTransform();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsDescendantOf(const Transform& ancestor) const {
    for (const Transform* each = parent; each != nullptr; each = each->parent) {
        if (each == &ancestor) return true;
    }
    return false;
}

void Transform::SetLocalEulerDegrees(const glm::vec3& degrees) {
    localRotation = glm::quat(glm::radians(degrees));
    localMatrixDue = true;
}

glm::mat4 Transform::LocalMatrix() const {
    if (localMatrixDue) {
        glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
        matrix *= glm::mat4_cast(localRotation);
        localMatrix = glm::scale(matrix, localScale);
        localMatrixDue = false;
    }
    return localMatrix;
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* up = Parent();
    return up != nullptr ? up->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::WorldPosition() const {
    const Transform* up = Parent();
    return up != nullptr ? up->PointToWorld(localPosition) : localPosition;
}

void Transform::SetWorldPosition(const glm::vec3& value) {
    const Transform* up = Parent();
    SetLocalPosition(up != nullptr ? up->PointToLocal(value) : value);
}

glm::quat Transform::WorldRotation() const {
    const Transform* up = Parent();
    return up != nullptr ? up->WorldRotation() * localRotation : localRotation;
}

void Transform::SetWorldRotation(const glm::quat& value) {
    const Transform* up = Parent();
    // World is parent * local, so the parent's turn is taken off on the left: 120 degrees under a
    // parent turned 90 about the same axis leaves 30.
    SetLocalRotation(up != nullptr ? glm::inverse(up->WorldRotation()) * value : value);
}

glm::vec3 Transform::WorldScale() const {
    const Transform* up = Parent();
    return up != nullptr ? up->WorldScale() * localScale : localScale;
}

glm::vec3 Transform::PointToWorld(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::PointToLocal(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

}  // namespace engine
