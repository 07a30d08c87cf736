// A scrollable area: a content rectangle moved inside a viewport by dragging, vertically or
// horizontally, pulled back elastically past its ends and gliding on with inertia after a fling.
// The value-changed event fires at most once a frame tick, whenever the content moved or resized.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class ScrollArea final : public Component, public PointerReceiver {
public:
    ScrollArea() : Component(FrameHook::LateFrame) {}
    static constexpr std::string_view typeName = "ScrollArea";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    bool horizontal = false;
    bool vertical = true;
    // Elastic: the content may be dragged past its ends and springs back; otherwise it is clamped.
    bool elastic = true;
    // Seconds the spring takes, roughly, to bring the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    // The normalised position (0..1 per axis; y: 0 bottom, 1 top).
    Event<glm::vec2> onValueChanged;

    [[nodiscard]] RectTransform* Content() const { return content.Get(); }
    // The viewport; the area's own rectangle when none is set.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetContent(RectTransform* rect) { content = rect; }
    void SetViewport(RectTransform* rect) { viewport = rect; }

    [[nodiscard]] glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = glm::vec2(0.0f); }
    [[nodiscard]] glm::vec2 NormalizedPosition() const;
    [[nodiscard]] bool IsDragging() const { return dragging; }

    [[nodiscard]] bool Receives(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    // The content's extent in viewport space, given the viewport's own rectangle.
    [[nodiscard]] Rect ContentBounds(const Rect& view) const;
    [[nodiscard]] Rect ViewBounds() const;
    // How far the content must move (in viewport space) to sit inside its limits after moving by delta.
    [[nodiscard]] glm::vec2 Offset(const glm::vec2& delta) const;
    [[nodiscard]] glm::vec2 AxisMask() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    void MoveContentTo(const glm::vec2& anchored);
    void NotifyWhenChanged();

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    std::string contentPath;
    std::string viewportPath;
    glm::vec2 velocity{0.0f};
    bool dragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 previousPosition{0.0f};
    glm::vec2 notifiedPosition{0.0f};
    glm::vec2 notifiedSize{-1.0f};
};

}  // namespace engine
