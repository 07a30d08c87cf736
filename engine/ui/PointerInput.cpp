#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"

namespace engine {

namespace {

// The first rectangle of the object, found by type name: the hit test asks this of many objects.
const RectTransform* RectOf(const SceneObject& object) {
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (!component->IsDestroyed() && component->TypeName() == RectTransform::typeName)
            return static_cast<const RectTransform*>(component.get());
    }
    return nullptr;
}

bool ClipsChildren(const SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const std::shared_ptr<Component>& component) {
                           return !component->IsDestroyed() && component->IsEnabled() &&
                                  component->TypeName() == RectClip::typeName;
                       });
}

// The parent-space point in this transform's own space.
glm::vec3 IntoLocal(const Transform& transform, const glm::vec3& point) {
    const glm::vec3 moved = point - transform.LocalPosition();
    const glm::quat& rotation = transform.LocalRotation();
    // Most user-interface objects are not rotated: skip the rotation then.
    const glm::vec3 local = rotation.w == 1.0f ? moved : glm::inverse(rotation) * moved;
    return local / transform.LocalScale();
}

// Where the way down a canvas starts: the pointer in the canvas's parent space, so that the canvas's own
// placement applies once, and the parent's rectangle. A canvas lying in another canvas is part of that
// one's way.
struct CanvasStart {
    const SceneObject* canvas = nullptr;
    glm::vec3 point{0.0f};
    Rect parentRect;
};

std::vector<CanvasStart> CanvasStarts(const Scene& scene, const glm::vec2& screen, const ScreenSize& size) {
    std::vector<CanvasStart> starts;
    const std::vector<CanvasScaler*>& scalers = scene.Canvases();
    const auto carriesScaler = [&scalers](const SceneObject& object) {
        return std::any_of(scalers.begin(), scalers.end(),
                           [&object](const CanvasScaler* each) { return &each->Owner() == &object; });
    };
    for (const CanvasScaler* scaler : scalers) {
        const SceneObject& canvas = scaler->Owner();
        const auto same = [&canvas](const CanvasStart& each) { return each.canvas == &canvas; };
        if (!canvas.ActiveInTree() || std::any_of(starts.begin(), starts.end(), same)) continue;
        const Transform* parent = canvas.GetTransform().Parent();
        bool nested = false;
        for (const Transform* above = parent; above != nullptr && !nested; above = above->Parent())
            nested = carriesScaler(above->Owner());
        if (nested) continue;
        const glm::vec3 world = ScreenToWorld(canvas, screen, size);
        const RectTransform* parentRect = parent != nullptr ? RectOf(parent->Owner()) : nullptr;
        starts.push_back({&canvas, parent != nullptr ? parent->PointToLocal(world) : world,
                          parentRect != nullptr ? parentRect->LocalRect() : Rect{}});
    }
    return starts;
}

// One object on the way down from a canvas, as its children see it.
struct Level {
    const SceneObject* object = nullptr;
    glm::vec3 point{0.0f};      // the pointer in the object's own space
    Rect rect;                  // empty when the object has no rectangle
    bool childrenOpen = false;  // no group at or above it blocks the pointer, no clip hides its children
};

// Walks the listed graphics' objects up to their canvases and back down. Graphics listed one after another
// mostly share their parents, so the way down to the latest parent is kept and a graphic below it costs one
// step.
class HitWalk {
public:
    HitWalk(std::vector<CanvasStart> starts, std::vector<const SceneObject*> blockers)
        : starts(std::move(starts)), blockers(std::move(blockers)) {}

    // Whether the pointer lies in `rect`, the object's rectangle, on a canvas, with no group blocking it and
    // no clip hiding it.
    [[nodiscard]] bool Hits(const SceneObject& object, const RectTransform* rect) {
        if (rect == nullptr || !object.ActiveFlag()) return false;
        const Transform* parent = object.GetTransform().Parent();
        // The usual case: a sibling of the previous graphic's object. A canvas's parent is never on the way.
        if (parent != nullptr && !way.empty() && way.back().object == &parent->Owner())
            return HitsBelow(object, *rect, way.back());
        if (const CanvasStart* start = StartOf(object)) return HitsBelow(object, *rect, StartLevel(*start));
        return parent != nullptr && Reach(parent->Owner()) && HitsBelow(object, *rect, way.back());
    }

private:
    // What a canvas's parent passes down to it.
    [[nodiscard]] static Level StartLevel(const CanvasStart& start) {
        return {nullptr, start.point, start.parentRect, true};
    }

    [[nodiscard]] bool HitsBelow(const SceneObject& object, const RectTransform& rect,
                                 const Level& above) const {
        return above.childrenOpen && !Blocked(object) &&
               rect.RectIn(above.rect).Contains(glm::vec2(IntoLocal(object.GetTransform(), above.point)));
    }

    [[nodiscard]] const CanvasStart* StartOf(const SceneObject& object) const {
        for (const CanvasStart& start : starts) {
            if (start.canvas == &object) return &start;
        }
        return nullptr;
    }

    [[nodiscard]] bool Blocked(const SceneObject& object) const {
        return std::find(blockers.begin(), blockers.end(), &object) != blockers.end();
    }

    [[nodiscard]] Level Enter(const SceneObject& object, const Level& above) const {
        Level level;
        level.object = &object;
        level.point = IntoLocal(object.GetTransform(), above.point);
        const RectTransform* rect = RectOf(object);
        level.rect = rect != nullptr ? rect->RectIn(above.rect) : Rect{};
        const bool inside = rect != nullptr && level.rect.Contains(glm::vec2(level.point));
        level.childrenOpen = above.childrenOpen && !Blocked(object) && (inside || !ClipsChildren(object));
        return level;
    }

    // Brings the kept way down to `object`; false, keeping it as it was, when `object` lies on no canvas
    // or in an inactive subtree.
    bool Reach(const SceneObject& object) {
        for (size_t i = way.size(); i-- > 0;) {
            if (way[i].object != &object) continue;
            if (i + 1 < way.size()) way.resize(i + 1);
            return true;
        }
        chain.clear();
        const CanvasStart* start = nullptr;
        for (const Transform* each = &object.GetTransform(); each != nullptr && start == nullptr;
             each = each->Parent()) {
            const SceneObject& step = each->Owner();
            if (!step.ActiveFlag()) return false;
            chain.push_back(&step);
            start = StartOf(step);
        }
        if (start == nullptr) return false;
        size_t shared = 0;
        while (shared < way.size() && shared < chain.size() &&
               way[shared].object == chain[chain.size() - 1 - shared])
            ++shared;
        way.resize(shared);
        for (size_t depth = shared; depth < chain.size(); ++depth) {
            const Level above = depth == 0 ? StartLevel(*start) : way[depth - 1];
            way.push_back(Enter(*chain[chain.size() - 1 - depth], above));
        }
        return true;
    }

    std::vector<CanvasStart> starts;
    std::vector<const SceneObject*> blockers;  // objects whose groups let no pointer through
    std::vector<Level> way;                    // from a canvas down to the latest parent
    std::vector<const SceneObject*> chain;     // an object, then its parents up to its canvas
};

// The objects with an enabled group that blocks the pointer.
std::vector<const SceneObject*> Blockers(const Scene& scene) {
    std::vector<const SceneObject*> blockers;
    for (const CanvasGroup* group : scene.CanvasGroups()) {
        if (group->IsEnabled() && !group->blocksRaycasts) blockers.push_back(&group->Owner());
    }
    return blockers;
}

std::vector<const Transform*> PathFromTop(const SceneObject& object) {
    std::vector<const Transform*> path;
    for (const Transform* each = &object.GetTransform(); each != nullptr; each = each->Parent())
        path.push_back(each);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `a` comes after `b` in the scene's depth-first order (parents before their children, siblings in
// order), and so is drawn over it.
bool DrawnAfter(const SceneObject& a, const SceneObject& b) {
    const std::vector<const Transform*> pathA = PathFromTop(a);
    const std::vector<const Transform*> pathB = PathFromTop(b);
    size_t split = 0;
    while (split < pathA.size() && split < pathB.size() && pathA[split] == pathB[split]) ++split;
    if (split == pathA.size() || split == pathB.size()) return pathA.size() > pathB.size();
    return pathA[split]->SiblingIndex() > pathB[split]->SiblingIndex();
}

// The nearest receiver of `kind` at or above `object`; on one object the first in component order, which
// is the order the scene listed them in.
std::optional<Scene::PointerTarget> FindReceiver(const SceneObject* object, PointerEventKind kind) {
    if (object == nullptr) return std::nullopt;
    std::vector<const SceneObject*> chain;  // the object, then its parents
    for (const Transform* each = &object->GetTransform(); each != nullptr; each = each->Parent())
        chain.push_back(&each->Owner());
    std::optional<Scene::PointerTarget> found;
    auto nearest = chain.end();
    for (const Scene::PointerTarget& target : object->OwnerScene().PointerReceivers()) {
        const auto at = std::find(chain.begin(), nearest, &target.component->Owner());
        if (at == nearest || !target.component->IsActiveAndEnabled() || !target.receiver->Receives(kind))
            continue;
        found = target;
        nearest = at;
    }
    return found;
}

}  // namespace

SceneObject* PointerInput::HitTest(const glm::vec2& screen) const {
    const Scene& scene = engine.GetScene();
    HitWalk walk(CanvasStarts(scene, screen, engine.App().Screen()), Blockers(scene));
    SceneObject* top = nullptr;
    for (const Scene::GraphicEntry& entry : scene.Graphics()) {
        const Graphic* graphic = entry.graphic;
        if (!graphic->raycastTarget || !graphic->IsEnabled()) continue;
        SceneObject& owner = graphic->Owner();
        if (!walk.Hits(owner, entry.rect)) continue;
        // The object's first graphic decides whether it can be hit.
        if (owner.Get<Graphic>() != graphic) continue;
        if (top == nullptr || DrawnAfter(owner, *top)) top = &owner;
    }
    return top;
}

Component* PointerInput::ReceiverOf(SceneObject* object, PointerEventKind kind) {
    const std::optional<Scene::PointerTarget> found = FindReceiver(object, kind);
    return found ? found->component : nullptr;
}

PointerInput::HeldReceiver PointerInput::Hold(SceneObject* object, PointerEventKind kind) {
    const std::optional<Scene::PointerTarget> found = FindReceiver(object, kind);
    if (!found) return {};
    return {Handle<Component>(found->component), found->receiver};
}

void PointerInput::Deliver(const HeldReceiver& held, PointerEventKind kind, const PointerEventData& data) {
    if (Component* alive = held.component.Get(); alive != nullptr && alive->IsActiveAndEnabled()) {
        held.receiver->OnPointerEvent(kind, data);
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
    clickReceiver = Hold(hit, PointerEventKind::Click);
    dragReceiver = Hold(hit, PointerEventKind::BeginDrag);
    Deliver(Hold(hit, PointerEventKind::Down), PointerEventKind::Down, data);
}

void PointerInput::Move(const glm::vec2& screen) {
    data.delta = screen - data.position;
    data.position = screen;
    if (!pressed || !dragReceiver.component.IsAlive()) return;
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
    } else if (Component* alive = clickReceiver.component.Get();
               alive != nullptr && ReceiverOf(HitTest(data.position), PointerEventKind::Click) == alive) {
        Deliver(clickReceiver, PointerEventKind::Click, data);
    }
    clickReceiver = {};
    dragReceiver = {};
}

}  // namespace engine
