#include "engine/ui/PointerInput.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"

namespace engine {

namespace {

// What the hit test needs of one object, read in a single pass over its components.
struct UiParts {
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    bool clips = false;
    bool blocked = false;
};

UiParts PartsOf(const SceneObject& object) {
    UiParts parts;
    for (const std::shared_ptr<Component>& component : object.Components()) {
        Component* each = component.get();
        if (each->IsDestroyed()) continue;
        const std::string_view type = each->TypeName();
        if (type == RectTransform::typeName) {
            parts.rect = static_cast<const RectTransform*>(each);
        } else if (type == RectClip::typeName) {
            parts.clips |= each->IsEnabled();
        } else if (type == CanvasGroup::typeName) {
            parts.blocked |= each->IsEnabled() && !static_cast<const CanvasGroup*>(each)->blocksRaycasts;
        } else if (parts.graphic == nullptr) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(each)) parts.graphic = graphic;
        }
    }
    return parts;
}

// The parent-space point in this transform's own space.
glm::vec3 IntoLocal(const Transform& transform, const glm::vec3& point) {
    const glm::vec3 moved = point - transform.LocalPosition();
    const glm::quat& rotation = transform.LocalRotation();
    // Most user-interface objects are not rotated: skip the rotation then.
    const glm::vec3 local = rotation.w == 1.0f ? moved : glm::inverse(rotation) * moved;
    return local / transform.LocalScale();
}

SceneObject* HitBelow(SceneObject& object, const glm::vec3& parentPoint, const Rect& parentRect) {
    if (!object.ActiveFlag() || object.IsDestroyed()) return nullptr;
    const Transform& transform = object.GetTransform();
    const glm::vec3 point = IntoLocal(transform, parentPoint);
    const UiParts parts = PartsOf(object);
    if (parts.blocked) return nullptr;
    const Rect rect = parts.rect != nullptr ? parts.rect->RectIn(parentRect) : Rect{};
    const bool inside = parts.rect != nullptr && rect.Contains(glm::vec2(point));
    if (parts.clips && !inside) return nullptr;
    for (size_t i = transform.ChildCount(); i-- > 0;) {
        if (SceneObject* hit = HitBelow(transform.ChildAt(i).Owner(), point, rect)) return hit;
    }
    if (inside && parts.graphic != nullptr && parts.graphic->raycastTarget && parts.graphic->IsEnabled()) {
        return &object;
    }
    return nullptr;
}

void CollectCanvases(SceneObject& object, std::vector<SceneObject*>& canvases) {
    if (!object.ActiveFlag() || object.IsDestroyed()) return;
    if (object.Get<CanvasScaler>() != nullptr) {
        canvases.push_back(&object);
        return;
    }
    const Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        CollectCanvases(transform.ChildAt(i).Owner(), canvases);
}

}  // namespace

SceneObject* PointerInput::HitTest(const glm::vec2& screen) const {
    std::vector<SceneObject*> canvases;
    for (SceneObject* top : engine.GetScene().TopLevel()) CollectCanvases(*top, canvases);
    const ScreenSize& size = engine.App().Screen();
    for (size_t i = canvases.size(); i-- > 0;) {
        SceneObject& canvas = *canvases[i];
        // Walks start in the canvas's parent space, so that the canvas's own placement applies once.
        const Transform* parent = canvas.GetTransform().Parent();
        const glm::vec3 world = ScreenToWorld(canvas, screen, size);
        const glm::vec3 point = parent != nullptr ? parent->PointToLocal(world) : world;
        const RectTransform* parentRect = parent != nullptr ? parent->Owner().Get<RectTransform>() : nullptr;
        const Rect seed = parentRect != nullptr ? parentRect->LocalRect() : Rect{};
        if (SceneObject* hit = HitBelow(canvas, point, seed)) return hit;
    }
    return nullptr;
}

Component* PointerInput::ReceiverOf(SceneObject* object, PointerEventKind kind) {
    for (Transform* each = object != nullptr ? &object->GetTransform() : nullptr; each != nullptr;
         each = each->Parent()) {
        for (const std::shared_ptr<Component>& component : each->Owner().Components()) {
            const auto* receiver = dynamic_cast<const PointerReceiver*>(component.get());
            if (receiver != nullptr && component->IsActiveAndEnabled() && receiver->Receives(kind)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

void PointerInput::Deliver(const Handle<Component>& receiver, PointerEventKind kind,
                           const PointerEventData& data) {
    if (Component* alive = receiver.Get(); alive != nullptr && alive->IsActiveAndEnabled()) {
        dynamic_cast<PointerReceiver*>(alive)->OnPointerEvent(kind, data);
    }
}

bool PointerInput::PressedThisFrame() const {
    return pressFrame == engine.GetClock().FrameCount();
}

void PointerInput::Press(const glm::vec2& screen, PointerSource source) {
    if (pressed) Release();
    pressed = true;
    touching = source == PointerSource::Touch;
    // Input arrives between ticks, so the next tick is the first to see it.
    pressFrame = engine.GetClock().FrameCount() + 1;
    dragging = false;
    data = {screen, screen, glm::vec2(0.0f)};
    SceneObject* hit = HitTest(screen);
    clickReceiver = ReceiverOf(hit, PointerEventKind::Click);
    dragReceiver = ReceiverOf(hit, PointerEventKind::BeginDrag);
    Deliver(ReceiverOf(hit, PointerEventKind::Down), PointerEventKind::Down, data);
}

void PointerInput::Move(const glm::vec2& screen) {
    data.delta = screen - data.position;
    data.position = screen;
    if (!pressed || !dragReceiver.IsAlive()) return;
    if (!dragging) {
        if (glm::length(screen - data.pressPosition) < dragThreshold) return;
        dragging = true;
        Deliver(dragReceiver, PointerEventKind::BeginDrag, data);
    }
    Deliver(dragReceiver, PointerEventKind::Drag, data);
}

void PointerInput::Release() {
    if (!pressed) return;
    pressed = false;
    touching = false;
    data.delta = glm::vec2(0.0f);
    if (dragging) {
        dragging = false;
        Deliver(dragReceiver, PointerEventKind::EndDrag, data);
    } else if (Component* alive = clickReceiver.Get();
               alive != nullptr && ReceiverOf(HitTest(data.position), PointerEventKind::Click) == alive) {
        Deliver(clickReceiver, PointerEventKind::Click, data);
    }
    clickReceiver.Reset();
    dragReceiver.Reset();
}

}  // namespace engine
