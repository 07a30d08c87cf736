// Rectangle layout of a user-interface object inside its parent's rectangle: anchors, pivot, anchored
// position and size offset. The anchored position is kept in the transform's local position, so that
// moving either keeps both in step.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace engine {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    [[nodiscard]] glm::vec2 Size() const { return max - min; }
    [[nodiscard]] glm::vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

class RectTransform final : public Component {
public:
    static constexpr std::string_view typeName = "RectTransform";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    [[nodiscard]] glm::vec2 AnchorsMin() const { return anchorsMin; }
    [[nodiscard]] glm::vec2 AnchorsMax() const { return anchorsMax; }
    [[nodiscard]] glm::vec2 Pivot() const { return pivot; }
    [[nodiscard]] glm::vec2 SizeOffset() const { return sizeOffset; }
    // Keep the anchored position while the anchors or pivot change.
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& value);
    void SetSizeOffset(const glm::vec2& value) { sizeOffset = value; }

    // Position of the pivot relative to the anchor reference point in the parent's rectangle.
    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& value);

    // The rectangle in this object's own space (pivot at the origin).
    [[nodiscard]] Rect LocalRect() const { return RectIn(ParentRect()); }
    // The rectangle it would have inside `parentRect`: for walks that already know the parent's. Inline,
    // since the pointer hit test calls it for every graphic.
    [[nodiscard]] Rect RectIn(const Rect& parentRect) const {
        const glm::vec2 size = parentRect.Size() * (anchorsMax - anchorsMin) + sizeOffset;
        return {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
    }
    [[nodiscard]] glm::vec2 Size() const { return LocalRect().Size(); }
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<glm::vec3, 4> LocalCorners() const;
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;
    // Re-seats the local position after the parent's rectangle changed size.
    void ApplyParentResize(const Rect& oldParentRect);
    // The parent's rectangle in its own space; an empty rectangle at the origin when it has none.
    [[nodiscard]] Rect ParentRect() const;

    // The rectangles of the subtree at `root` (root included), each with the parent rectangle it is laid
    // in now; after a re-parenting, ApplyParentResize with those anchors each of them again.
    struct Anchoring {
        RectTransform* rect;
        Rect parentRect;
    };
    [[nodiscard]] static std::vector<Anchoring> AnchoringOf(const Transform& root);

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

private:
    [[nodiscard]] glm::vec2 AnchorReference(const Rect& parentRect) const;

    glm::vec2 anchorsMin{0.5f};
    glm::vec2 anchorsMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeOffset{100.0f};
};

}  // namespace engine
