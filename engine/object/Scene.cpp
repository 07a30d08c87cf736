/*
 * Keeps a tree of objects under one root, brings their components to life and calls their hooks.
 * RefreshActivation walks a subtree and passes each component to Register when it is first active,
 * which files it in weak lists for the frame hooks and raw-pointer lists for graphics, canvases
 * and the pointer. StartPending has to reach a component before RunHook will call it. DestroyNow
 * flags and detaches at once and purges the raw lists, while the weak ones wait for
 * ProcessDestroys, because the hook walks index into them.
 */
#include "engine/object/Scene.h"

#include <algorithm>

#include "engine/loop/Clock.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

namespace {

const RectTransform* FirstRect(const SceneObject& object) {
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (!component->IsDestroyed() && component->TypeName() == RectTransform::typeName)
            return static_cast<const RectTransform*>(component.get());
    }
    return nullptr;
}

}  // namespace

Scene::Scene(const Clock& clock) : clock(clock), root(std::make_shared<SceneObject>(*this, "")) {
    // DestroyNow turns away an object with this flag, so the tree keeps its root.
    root->sceneRoot = true;
}

Scene::~Scene() {
    // Every object hears of its end, so that services holding on to components let go of them.
    for (SceneObject* object : TopLevel()) DestroyNow(*object);
}

SceneObject& Scene::Create(std::string name, Transform* parent) {
    Transform& parentTransform = parent != nullptr ? *parent : root->GetTransform();
    const std::shared_ptr<SceneObject> object = std::make_shared<SceneObject>(*this, std::move(name));
    object->transform.parent = &parentTransform;
    parentTransform.children.push_back(object);
    object->RefreshActiveInTree();
    return *object;
}

SceneObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    Transform* found = root->GetTransform().FindByPath(path);
    return found != nullptr ? &found->Owner() : nullptr;
}

// Builds a separate list because callers destroy objects while walking it, and DestroyNow takes
// them out of the root's children.
std::vector<SceneObject*> Scene::TopLevel() const {
    std::vector<SceneObject*> objects;
    for (const std::shared_ptr<SceneObject>& child : root->GetTransform().children) {
        if (!child->IsDestroyed()) objects.push_back(child.get());
    }
    return objects;
}

// Parents come before their children: A with children B and D, where B holds C, gives A, B, C, D.
void Scene::CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) const {
    out.push_back(&object);
    for (const std::shared_ptr<SceneObject>& child : object.transform.children) CollectSubtree(*child, out);
}

void Scene::RefreshActivation(SceneObject& object) {
    if (hookPauses > 0 || object.IsDestroyed()) return;
    std::vector<SceneObject*> objects;
    CollectSubtree(object, objects);
    // Shared pointers, so that a component destroyed by another's hook stays in memory until the
    // loop has passed it. Components added by the hooks are not in this copy.
    std::vector<std::shared_ptr<Component>> components;
    for (SceneObject* each : objects) {
        components.insert(components.end(), each->components.begin(), each->components.end());
    }
    // Hooks may destroy or deactivate anything, so every step re-reads the current state.
    for (const std::shared_ptr<Component>& component : components) {
        if (component->IsDestroyed()) continue;
        const bool activeInTree = component->Owner().ActiveInTree();
        if (activeInTree && !component->created) {
            // Set before OnCreated, so that a hook which triggers another RefreshActivation does
            // not create the component twice. Register runs first, so the component is already
            // listed when its hook is called.
            component->created = true;
            Register(component);
            component->OnCreated();
        }
        if (component->IsDestroyed()) continue;
        // Worked out again because OnCreated may have changed the state. A disabled component on
        // an active object is created but not activated. activeNotified holds what the component
        // was last told, so the two notifications alternate.
        const bool wanted = component->enabled && component->Owner().ActiveInTree();
        if (wanted && !component->activeNotified) {
            component->activeNotified = true;
            // Only a component that has become active waits for its start.
            if (!component->started) pendingStart.push_back(component);
            component->OnActivated();
        } else if (!wanted && component->activeNotified) {
            component->activeNotified = false;
            component->OnDeactivated();
        }
    }
}

void Scene::DestroyNow(SceneObject& object) {
    sweepDue = true;
    if (object.IsDestroyed() || object.sceneRoot) return;
    std::vector<SceneObject*> objects;
    CollectSubtree(object, objects);
    // Detaching below gives up the tree's share of the object, which must still last to the end of
    // this call.
    const std::shared_ptr<SceneObject> keepAlive =
        std::static_pointer_cast<SceneObject>(object.shared_from_this());
    // The whole subtree is deactivated before this call flags anything as destroyed, so handles
    // between its members still work inside OnDeactivated.
    for (SceneObject* each : objects) {
        for (const std::shared_ptr<Component>& component : each->components) {
            if (component->activeNotified && !component->IsDestroyed()) {
                component->activeNotified = false;
                component->OnDeactivated();
            }
        }
    }
    bool listed = false;
    for (SceneObject* each : objects) {
        for (const std::shared_ptr<Component>& component : each->components) {
            if (component->IsDestroyed()) continue;
            // Flagged before OnDestroying, so handles to the component already read as gone in its
            // own hook. One that was never created gets no such call, just as it got no OnCreated.
            component->destroyed = true;
            if (component->created) {
                listed = listed || component->listed;
                component->OnDestroying();
            }
        }
        each->destroyed = true;
    }
    // A level's blocks are none of the listed kinds: destroying a thousand of them then skips the lists.
    if (listed) UnlistDestroyed();
    // Detaching waits until the raw lists are purged: once keepAlive goes as well, the memory may
    // be freed and a pointer left there would dangle.
    if (Transform* parent = object.transform.parent) {
        const std::shared_ptr<SceneObject> detached = parent->DetachChild(object);
    }
}

void Scene::DestroyNow(Component& component) {
    sweepDue = true;
    if (component.IsDestroyed()) return;
    if (component.activeNotified) {
        component.activeNotified = false;
        component.OnDeactivated();
    }
    component.destroyed = true;
    if (component.created) component.OnDestroying();
    if (component.listed) UnlistDestroyed();
    std::vector<std::shared_ptr<Component>>& owned = component.owner->components;
    // Comes last, since dropping the owner's share may free the component that the lines above
    // still use.
    std::erase_if(owned,
                  [&component](const std::shared_ptr<Component>& each) { return each.get() == &component; });
}

void Scene::DestroyAfter(SceneObject& object, float seconds) {
    // At game time 12, a delay of 2 falls due at 14, and the first ProcessDestroys from then on
    // acts on it. A negative delay counts as 0. The handle lets the object be destroyed earlier by
    // other means.
    pendingDestroys.push_back({Handle<SceneObject>(&object), clock.GameTime() + std::max(0.0f, seconds)});
}

void Scene::UnloadAllButKept() {
    for (SceneObject* object : TopLevel()) {
        // The mark is read on top-level objects alone; whatever lies below an object destroyed
        // here goes with it.
        if (!object->KeptAcrossScenes()) DestroyNow(*object);
    }
}

void Scene::StartPending() {
    std::vector<std::weak_ptr<Component>> waiting;
    // Leaves pendingStart empty, so components activated by an OnStarted hook collect there for
    // the next call without disturbing this walk.
    waiting.swap(pendingStart);
    for (const std::weak_ptr<Component>& weak : waiting) {
        const std::shared_ptr<Component> component = weak.lock();
        // One deactivated again before its start is listed anew when it is next activated.
        if (!component || component->started || !component->IsActiveAndEnabled()) continue;
        // Activated, deactivated and activated again before this pass, a component is listed
        // twice; the flag makes the second entry pass by.
        component->started = true;
        component->OnStarted();
    }
}

void Scene::Register(const std::shared_ptr<Component>& component) {
    live.push_back(component);
    if (component->hooks.Has(FrameHook::FixedStep)) fixedStepHooks.push_back(component);
    if (component->hooks.Has(FrameHook::Frame)) frameHooks.push_back(component);
    if (component->hooks.Has(FrameHook::LateFrame)) lateFrameHooks.push_back(component);
    // Asked once here, so that the pointer never needs to ask; and once per type, since most components
    // (a level's thousands of mesh renderers) are none of these.
    Component* raw = component.get();
    const auto [known, kinds] = listedKinds.try_emplace(std::type_index(typeid(*raw)), ListedKinds{});
    // True when try_emplace has just added the type, so the casts that fill its entry run for the
    // first component of that type.
    if (kinds) {
        known->second = {dynamic_cast<Graphic*>(raw) != nullptr, raw->TypeName() == RectTransform::typeName,
                         dynamic_cast<PointerReceiver*>(raw) != nullptr,
                         dynamic_cast<CanvasScaler*>(raw) != nullptr,
                         dynamic_cast<CanvasGroup*>(raw) != nullptr};
    }
    const ListedKinds& is = known->second;
    // Has to cover each kind that leaves a raw pointer below, because DestroyNow calls
    // UnlistDestroyed on the strength of this flag.
    raw->listed = is.graphic || is.rect || is.receiver || is.canvas || is.group;
    if (is.graphic) graphics.push_back({dynamic_cast<Graphic*>(raw), FirstRect(raw->Owner())});
    if (is.rect) SeatRects(raw->Owner());
    if (is.receiver) pointerReceivers.push_back({raw, dynamic_cast<PointerReceiver*>(raw)});
    if (is.canvas) canvases.push_back(dynamic_cast<CanvasScaler*>(raw));
    if (is.group) canvasGroups.push_back(dynamic_cast<CanvasGroup*>(raw));
}

void Scene::SeatRects(const SceneObject& object) {
    // Graphics usually come after the rectangle and are not listed yet: then there is nothing to do.
    const bool graphicListed = std::any_of(object.components.begin(), object.components.end(),
                                           [](const std::shared_ptr<Component>& each) {
                                               return each->created && !each->IsDestroyed() &&
                                                      dynamic_cast<const Graphic*>(each.get()) != nullptr;
                                           });
    if (!graphicListed) return;
    for (GraphicEntry& entry : graphics) {
        // Fills just the entries whose graphic was registered before the object had a rectangle.
        if (entry.rect == nullptr && &entry.graphic->Owner() == &object) entry.rect = FirstRect(object);
    }
}

// Has to run while the destroyed components are still in memory, since the tests read their flags.
// Graphics go first; those left that lose their rectangle get another living one of the same
// object, or null.
void Scene::UnlistDestroyed() {
    std::erase_if(graphics, [](const GraphicEntry& each) { return each.graphic->IsDestroyed(); });
    for (GraphicEntry& entry : graphics) {
        if (entry.rect != nullptr && entry.rect->IsDestroyed())
            entry.rect = FirstRect(entry.graphic->Owner());
    }
    std::erase_if(pointerReceivers, [](const PointerTarget& each) { return each.component->IsDestroyed(); });
    std::erase_if(canvases, [](const CanvasScaler* each) { return each->IsDestroyed(); });
    std::erase_if(canvasGroups, [](const CanvasGroup* each) { return each->IsDestroyed(); });
}

void Scene::RunHook(const ComponentList& list, void (Component::*hook)()) {
    // Only ProcessDestroys removes entries, after the hooks; components made during the walk are
    // appended and wait for the next one. So walking by index over the first `count` needs no copy.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // The lock keeps the component in memory even if its own hook destroys it.
        const std::shared_ptr<Component> component = list[i].lock();
        if (!component || !component->started || !component->IsActiveAndEnabled()) continue;
        (component.get()->*hook)();
    }
}

void Scene::RunFixedStep() {
    RunHook(fixedStepHooks, &Component::OnFixedStep);
}
void Scene::RunFrame() {
    RunHook(frameHooks, &Component::OnFrame);
}
void Scene::RunLateFrame() {
    RunHook(lateFrameHooks, &Component::OnLateFrame);
}

void Scene::ProcessDestroys() {
    const float now = clock.GameTime();
    // Gathered first and destroyed afterwards, because the hooks run by DestroyNow may call
    // DestroyAfter, which adds to the list being filtered.
    std::vector<Handle<SceneObject>> due;
    std::erase_if(pendingDestroys, [&](const PendingDestroy& pending) {
        if (pending.dueTime > now) return false;
        due.push_back(pending.object);
        return true;
    });
    for (const Handle<SceneObject>& object : due) {
        // Null for an object already gone, such as a child whose parent was due in the same pass.
        if (SceneObject* alive = object.Get()) DestroyNow(*alive);
    }
    if (!sweepDue) return;
    sweepDue = false;
    const auto gone = [](const std::weak_ptr<Component>& weak) {
        const std::shared_ptr<Component> component = weak.lock();
        return !component || component->IsDestroyed();
    };
    for (ComponentList* list : {&live, &fixedStepHooks, &frameHooks, &lateFrameHooks}) {
        std::erase_if(*list, gone);
    }
}

void Scene::NotifyAppPaused(bool paused) {
    const size_t count = live.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Component> component = live[i].lock();
        // Does not ask for started, unlike RunHook, so an active component still waiting for
        // OnStarted hears of the pause too.
        if (component && component->IsActiveAndEnabled()) component->OnAppPaused(paused);
    }
}

}  // namespace engine
