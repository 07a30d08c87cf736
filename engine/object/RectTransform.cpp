/*
 * Turns anchors, pivot and size offset into rectangles and positions. The anchored position is not
 * stored: it is worked out from the transform's local position minus a reference point in the
 * parent's rectangle. Whatever moves that point must therefore read the anchored position first
 * and write it back afterwards, as the setters and ApplyParentResize do.
 */
#include "engine/object/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

glm::vec2 ReadVec2(const nlohmann::json& properties, const char* key, glm::vec2 fallback) {
    const auto found = properties.find(key);
    if (found == properties.end() || !found->is_array() || found->size() != 2) return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

}  // namespace

// Climbs the tree: LocalRect of the parent asks for its own ParentRect in turn, until an object
// has no parent or no RectTransform there.
Rect RectTransform::ParentRect() const {
    const Transform* parent = OwnerTransform().Parent();
    if (parent == nullptr) return {};
    const RectTransform* parentRect = parent->Owner().Get<RectTransform>();
    return parentRect != nullptr ? parentRect->LocalRect() : Rect{};
}

// For a parent from x = -100 to 100, anchors 0 and 1 give low = -100 and high = 100; a pivot of
// 0.25 then puts the reference at -50.
glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const glm::vec2 low = parentRect.min + parentRect.Size() * anchorsMin;
    const glm::vec2 high = parentRect.min + parentRect.Size() * anchorsMax;
    return low + (high - low) * pivot;
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    // Taken with the old anchors. In a parent from -100 to 100, a local x of 30 with anchors at
    // 0.5 is anchored at 30; with both anchors moved to 1 the local x becomes 130.
    const glm::vec2 anchored = AnchoredPosition();
    anchorsMin = min;
    anchorsMax = max;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(const glm::vec2& value) {
    const glm::vec2 anchored = AnchoredPosition();
    pivot = value;
    SetAnchoredPosition(anchored);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(OwnerTransform().LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
    Transform& transform = OwnerTransform();
    const glm::vec2 local = AnchorReference(ParentRect()) + value;
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    const Rect rect = LocalRect();
    return {glm::vec3(rect.min.x, rect.min.y, 0.0f), glm::vec3(rect.min.x, rect.max.y, 0.0f),
            glm::vec3(rect.max.x, rect.max.y, 0.0f), glm::vec3(rect.max.x, rect.min.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    std::array<glm::vec3, 4> corners = LocalCorners();
    const glm::mat4 toWorld = OwnerTransform().LocalToWorld();
    for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
    return corners;
}

namespace {

void CollectAnchoring(const Transform& parent, const Rect& parentRect,
                      std::vector<RectTransform::Anchoring>& anchoring) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        const Transform& child = parent.ChildAt(i);
        RectTransform* rect = child.Owner().Get<RectTransform>();
        // Rectangles below a child without one are laid out in an empty parent rectangle, so
        // nothing above affects them and the walk stops here.
        if (rect == nullptr) continue;
        anchoring.push_back({rect, parentRect});
        CollectAnchoring(child, rect->RectIn(parentRect), anchoring);
    }
}

}  // namespace

std::vector<RectTransform::Anchoring> RectTransform::AnchoringOf(const Transform& root) {
    std::vector<Anchoring> anchoring;
    RectTransform* rect = root.Owner().Get<RectTransform>();
    if (rect == nullptr) return anchoring;
    const Rect parentRect = rect->ParentRect();
    anchoring.push_back({rect, parentRect});
    CollectAnchoring(root, rect->RectIn(parentRect), anchoring);
    return anchoring;
}

void RectTransform::ApplyParentResize(const Rect& oldParentRect) {
    // Measured against the old rectangle, then placed in the current one. With both anchors at 1,
    // a local x of 90 in a parent reaching to 100 is anchored at -10, and lands at 190 once the
    // parent reaches to 200.
    const glm::vec2 anchored = glm::vec2(OwnerTransform().LocalPosition()) - AnchorReference(oldParentRect);
    SetAnchoredPosition(anchored);
}

void RectTransform::Load(const nlohmann::json& properties) {
    anchorsMin = ReadVec2(properties, "anchorsMin", anchorsMin);
    anchorsMax = ReadVec2(properties, "anchorsMax", anchorsMax);
    pivot = ReadVec2(properties, "pivot", pivot);
    sizeOffset = ReadVec2(properties, "sizeOffset", sizeOffset);
    // Comes last because the reference point depends on the anchors and pivot just read. Without
    // the key the pivot lands on that point, while the other properties keep their values.
    SetAnchoredPosition(ReadVec2(properties, "anchoredPosition", {0.0f, 0.0f}));
}

void RectTransform::Describe(nlohmann::json& summary) const {
    const Rect rect = LocalRect();
    const glm::vec2 anchored = AnchoredPosition();
    summary["anchoredPosition"] = {anchored.x, anchored.y};
    summary["size"] = {rect.Size().x, rect.Size().y};
    summary["anchorsMin"] = {anchorsMin.x, anchorsMin.y};
    summary["anchorsMax"] = {anchorsMax.x, anchorsMax.y};
    summary["pivot"] = {pivot.x, pivot.y};
}

}  // namespace engine
