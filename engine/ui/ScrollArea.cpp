/*
 * Scrolls a content rectangle behind a viewport by dragging, with a glide and a spring back at the
 * ends. Pointer events move the content directly, while OnLateFrame moves it when no drag is on,
 * measures its speed during one, and reports changes to listeners. Both rely on Offset, which
 * compares the content's bounds with the view's and gives the correction that closes a gap. Load
 * only stores the paths that OnCreated resolves, so it has to run first.
 */
#include "engine/ui/ScrollArea.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasLayout.h"

namespace engine {

namespace {

// Past its end the content follows the pointer less and less, never further than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // For a view of 200, a pull of 100 past the end gives (1 - 1 / 1.275) * 200, about 43; the
    // sign follows the pull.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    // The caller must keep `speed` between frames. From 0 towards 10 at rest, with a smoothing
    // time of 0.1 and a step of 0.05, decay is about 0.368, the result about 2.6 and the new speed
    // about 74.
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

RectTransform* RectAtPath(const SceneObject& owner, const std::string& path) {
    const Transform* found = owner.GetTransform().FindByPath(path);
    return found != nullptr ? found->Owner().Get<RectTransform>() : nullptr;
}

}  // namespace

RectTransform* ScrollArea::Viewport() const {
    if (RectTransform* set = viewport.Get()) return set;
    return Owner().Get<RectTransform>();
}

void ScrollArea::OnCreated() {
    if (!contentPath.empty()) content = RectAtPath(Owner(), contentPath);
    if (!viewportPath.empty()) viewport = RectAtPath(Owner(), viewportPath);
    if (content.Get() == nullptr && !contentPath.empty() && Engine::Exists()) {
        Engine::Current().GetLog().Error("the scroll area " + Owner().Path() + " has no content at " +
                                         contentPath);
    }
    if (const RectTransform* rect = content.Get()) {
        // Starting from the current placement keeps the first late frame from reporting a change,
        // or a drag from measuring a speed, that never happened.
        notifiedPosition = previousPosition = rect->AnchoredPosition();
        notifiedSize = rect->Size();
    }
}

Rect ScrollArea::ViewBounds() const {
    const RectTransform* view = Viewport();
    return view != nullptr ? view->LocalRect() : Rect{};
}

Rect ScrollArea::ContentBounds(const Rect& viewBounds) const {
    const RectTransform* rect = content.Get();
    const RectTransform* view = Viewport();
    if (rect == nullptr || view == nullptr) return {};
    const glm::mat4 toView = view->OwnerTransform().WorldToLocal();
    // Starts inside out, so the first corner sets both ends. The result is the box around all four
    // corners in the viewport's space, which also covers rotated or scaled content.
    Rect bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const glm::vec3& corner : rect->WorldCorners()) {
        const glm::vec2 local(toView * glm::vec4(corner, 1.0f));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    const glm::vec2 excess = viewBounds.Size() - bounds.Size();
    const glm::vec2 pivot = rect->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // With a view of 300, content of 100 and a pivot of 1, the low end moves down by 200 and
        // the high end stays, so short content rests at its pivot's side.
        bounds.min[axis] -= excess[axis] * pivot[axis];
        bounds.max[axis] += excess[axis] * (1.0f - pivot[axis]);
    }
    return bounds;
}

// The correction needed after moving the content by `delta`, zero on an axis that does not scroll.
// For a view of 0..100 and content of 0..300, a delta of 20 leaves a gap at the low end and gives
// -20; a delta of -250 puts the high end at 50 and gives 50.
glm::vec2 ScrollArea::Offset(const glm::vec2& delta) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds(view);
    const glm::vec2 mask = AxisMask();
    glm::vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (mask[axis] == 0.0f) continue;
        const float min = bounds.min[axis] + delta[axis];
        const float max = bounds.max[axis] + delta[axis];
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis]) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset;
}

glm::vec2 ScrollArea::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds(view);
    glm::vec2 position{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.Size()[axis] - view.Size()[axis];
        // 0 is the low end and 1 the high end: content of -50..250 in a view of 0..100 has room
        // 200 and gives 0.25. Content with no room to scroll gives 0, which also avoids dividing
        // by zero.
        position[axis] = room > 0.0f ? (view.min[axis] - bounds.min[axis]) / room : 0.0f;
    }
    return position;
}

void ScrollArea::MoveContentTo(const glm::vec2& anchored) {
    RectTransform* rect = content.Get();
    if (rect == nullptr) return;
    const glm::vec2 current = rect->AnchoredPosition();
    const glm::vec2 mask = AxisMask();
    // The mask is applied to the change, so an axis that does not scroll keeps its present
    // position.
    rect->SetAnchoredPosition(current + (anchored - current) * mask);
}

bool ScrollArea::Receives(PointerEventKind kind) const {
    // PointerInput picks the drag receiver by BeginDrag alone and then sends it the other two.
    // Clicks are declined, so they go on to a receiver further up.
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag ||
           kind == PointerEventKind::EndDrag;
}

void ScrollArea::OnPointerEvent(PointerEventKind kind, const PointerEventData& data) {
    RectTransform* rect = content.Get();
    const RectTransform* view = Viewport();
    if (rect == nullptr || view == nullptr) return;
    // Handled before the conversion below, so a drag still ends when the pointer has no point on
    // the view.
    if (kind == PointerEventKind::EndDrag) {
        dragging = false;
        return;
    }
    const std::optional<glm::vec2> local =
        ScreenToLocal(*view, data.position, Engine::Current().App().Screen());
    if (!local) return;
    if (kind == PointerEventKind::BeginDrag) {
        dragging = true;
        velocity = glm::vec2(0.0f);
        pointerStart = *local;
        contentStart = rect->AnchoredPosition();
        return;
    }
    // Measured from the start of the drag rather than added up event by event, so clamping in one
    // event does not build up an error in the next.
    glm::vec2 position = contentStart + (*local - pointerStart);
    const glm::vec2 offset = Offset(position - rect->AnchoredPosition());
    // This puts the content exactly on its end; the elastic part then lets it out again by the
    // damped distance. The offset points back inwards, hence the subtraction.
    position += offset;
    if (elastic) {
        const glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    MoveContentTo(position);
}

void ScrollArea::OnLateFrame() {
    RectTransform* rect = content.Get();
    if (rect == nullptr) return;
    const float deltaTime = static_cast<float>(Engine::Current().GetClock().RealFrameDelta());
    // The drag speed below divides by this time.
    if (deltaTime <= 0.0f) return;
    const glm::vec2 offset = Offset(glm::vec2(0.0f));
    if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = rect->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (elastic && std::abs(offset[axis]) < 0.01f && offset[axis] != 0.0f) {
                // Close enough: settle exactly on the end instead of creeping towards it for ever.
                position[axis] += offset[axis];
                velocity[axis] = 0.0f;
            } else if (elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaTime);
                velocity[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second: at 0.25, half a second
                // leaves half. Below one unit per second the glide stops.
                velocity[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * deltaTime;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        MoveContentTo(position);
        // Without the spring, the ends are enforced after the move, on a freshly computed offset.
        if (!elastic) MoveContentTo(rect->AnchoredPosition() + Offset(glm::vec2(0.0f)));
    }
    if (dragging && inertia) {
        const glm::vec2 frameVelocity = (rect->AnchoredPosition() - previousPosition) / deltaTime;
        // Blending evens out jerky frames: a frame of 0.02 seconds moves the velocity a fifth of
        // the way to the latest speed. What remains at release drives the glide.
        velocity = glm::mix(velocity, frameVelocity, std::min(1.0f, deltaTime * 10.0f));
    }
    previousPosition = rect->AnchoredPosition();
    NotifyWhenChanged();
}

// Needs existing content, which OnLateFrame has checked. The size counts too, because growing
// content changes the normalized position without moving.
void ScrollArea::NotifyWhenChanged() {
    const RectTransform* rect = content.Get();
    const glm::vec2 position = rect->AnchoredPosition();
    const glm::vec2 size = rect->Size();
    if (position == notifiedPosition && size == notifiedSize) return;
    // Stored before the call, so a move made by a listener is noticed in the next late frame.
    notifiedPosition = position;
    notifiedSize = size;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollArea::Load(const nlohmann::json& properties) {
    horizontal = properties.value("horizontal", horizontal);
    vertical = properties.value("vertical", vertical);
    elastic = properties.value("elastic", elastic);
    elasticity = properties.value("elasticity", elasticity);
    inertia = properties.value("inertia", inertia);
    decelerationRate = properties.value("decelerationRate", decelerationRate);
    contentPath = properties.value("content", contentPath);
    viewportPath = properties.value("viewport", viewportPath);
}

void ScrollArea::Describe(nlohmann::json& summary) const {
    const glm::vec2 position = NormalizedPosition();
    summary["normalizedPosition"] = {position.x, position.y};
    summary["velocity"] = {velocity.x, velocity.y};
    summary["dragging"] = dragging;
    if (const RectTransform* rect = content.Get()) summary["content"] = rect->Owner().Name();
}

}  // namespace engine
