// Placement of a scene object in its parent (position, rotation, scale) and its ordered children.
// The children are owned here: destroying or detaching a parent carries its subtree with it.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& Owner() const { return *owner; }
    // The parent transform, or nullptr for a root of the scene.
    [[nodiscard]] Transform* Parent() const;
    // Re-parents under `newParent` (nullptr: the scene's top level). With keepWorld the world placement
    // stays; otherwise the local values stay, and rectangles keep their anchored placement: the subtree's
    // rectangles are anchored again in the ones they get under the new parent, as a resize would do.
    void AttachTo(Transform* newParent, bool keepWorld = true);

    [[nodiscard]] size_t ChildCount() const { return children.size(); }
    [[nodiscard]] Transform& ChildAt(size_t index) const;
    [[nodiscard]] size_t SiblingIndex() const;
    void MoveToSiblingIndex(size_t index);
    void MoveToFirst() { MoveToSiblingIndex(0); }
    void MoveToLast();
    // A descendant by a "/"-separated path of names below this transform; nullptr when missing.
    [[nodiscard]] Transform* FindByPath(std::string_view path) const;
    [[nodiscard]] bool IsDescendantOf(const Transform& ancestor) const;

    [[nodiscard]] const glm::vec3& LocalPosition() const { return localPosition; }
    [[nodiscard]] const glm::quat& LocalRotation() const { return localRotation; }
    [[nodiscard]] const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& value) {
        localPosition = value;
        localMatrixDue = true;
    }
    void SetLocalRotation(const glm::quat& value) {
        localRotation = glm::normalize(value);
        localMatrixDue = true;
    }
    void SetLocalEulerDegrees(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& value) {
        localScale = value;
        localMatrixDue = true;
    }

    [[nodiscard]] glm::mat4 LocalMatrix() const;
    [[nodiscard]] glm::mat4 LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    [[nodiscard]] glm::vec3 WorldPosition() const;
    void SetWorldPosition(const glm::vec3& value);
    [[nodiscard]] glm::quat WorldRotation() const;
    void SetWorldRotation(const glm::quat& value);
    // Scale of the whole chain, exact when no parent is rotated against a non-uniform scale.
    [[nodiscard]] glm::vec3 WorldScale() const;
    [[nodiscard]] glm::vec3 PointToWorld(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 PointToLocal(const glm::vec3& world) const;

private:
    friend class Scene;
    friend class SceneObject;

    [[nodiscard]] std::shared_ptr<SceneObject> DetachChild(SceneObject& child);

    SceneObject* owner;
    Transform* parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    // The matrix of the three above, worked out again only after one of them changed: every world
    // placement query walks the chain of parents through it.
    mutable glm::mat4 localMatrix{1.0f};
    mutable bool localMatrixDue = true;
};

}  // namespace engine
