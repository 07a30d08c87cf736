// The scene graph: owns every scene object, runs the component hooks in a fixed order and carries out
// destruction now, after a delay or at the end of the frame. It also lists the components the pointer
// looks for, so that a hit test never has to ask every component what it is.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace engine {

class CanvasGroup;
class CanvasScaler;
class Clock;
class Graphic;
class PointerReceiver;
class RectTransform;

class Scene {
public:
    explicit Scene(const Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object with no components, at the end of `parent`'s children (nullptr: top level).
    SceneObject& Create(std::string name, Transform* parent = nullptr);
    // Finds by a path from the top level ("Game/UIRoot/FirstLayer"); nullptr when any step is missing.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    [[nodiscard]] std::vector<SceneObject*> TopLevel() const;
    [[nodiscard]] Transform& TopTransform() { return root->GetTransform(); }

    // The first live component of type T on an object active in the hierarchy, in creation order.
    template <class T>
    [[nodiscard]] T* FindFirstActive() const {
        for (const std::weak_ptr<Component>& weak : live) {
            const std::shared_ptr<Component> component = weak.lock();
            if (!component || component->IsDestroyed() || !component->Owner().ActiveInTree()) continue;
            if (T* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }

    // Components the pointer looks for, each listed once it is created and dropped as it is destroyed, in
    // creation order. Only creation and destruction change these lists, so a walk over one must do
    // neither.
    struct PointerTarget {
        Component* component = nullptr;
        PointerReceiver* receiver = nullptr;  // the same component
    };
    struct GraphicEntry {
        Graphic* graphic = nullptr;
        const RectTransform* rect = nullptr;  // the first rectangle of its object, if it has one
    };
    [[nodiscard]] const std::vector<GraphicEntry>& Graphics() const { return graphics; }
    [[nodiscard]] const std::vector<PointerTarget>& PointerReceivers() const { return pointerReceivers; }
    [[nodiscard]] const std::vector<CanvasScaler*>& Canvases() const { return canvases; }
    [[nodiscard]] const std::vector<CanvasGroup*>& CanvasGroups() const { return canvasGroups; }

    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    // Destroys at the end of the first frame tick whose game time has passed now + seconds.
    void DestroyAfter(SceneObject& object, float seconds);
    void DestroyAtFrameEnd(SceneObject& object) { DestroyAfter(object, 0.0f); }
    // Destroys every top-level object not kept across scene loads.
    void UnloadAllButKept();

    // While held, hooks of new or re-parented objects wait, so that a whole hierarchy exists before
    // its first component hears of it.
    class HookPause {
    public:
        explicit HookPause(Scene& scene) : scene(scene) { ++scene.hookPauses; }
        ~HookPause() { --scene.hookPauses; }
        HookPause(const HookPause&) = delete;
        HookPause& operator=(const HookPause&) = delete;

    private:
        Scene& scene;
    };
    // Brings the hooks of a subtree up to date with its active state.
    void RefreshActivation(SceneObject& object);

    // Frame phases, in the order the engine calls them.
    void StartPending();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    void ProcessDestroys();
    void NotifyAppPaused(bool paused);

private:
    friend class SceneObject;
    struct PendingDestroy {
        Handle<SceneObject> object;
        float dueTime = 0.0f;
    };
    using ComponentList = std::vector<std::weak_ptr<Component>>;

    static void RunHook(const ComponentList& list, void (Component::*hook)());
    void Register(const std::shared_ptr<Component>& component);
    // Drops the destroyed components from the pointer's lists.
    void UnlistDestroyed();
    // Gives the listed graphics of `object` that have no rectangle yet its first one.
    void SeatRects(const SceneObject& object);
    void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) const;

    const Clock& clock;
    std::shared_ptr<SceneObject> root;
    // Components in creation order, and those that asked for each frame hook.
    ComponentList live;
    ComponentList fixedStepHooks;
    ComponentList frameHooks;
    ComponentList lateFrameHooks;
    ComponentList pendingStart;
    std::vector<GraphicEntry> graphics;
    std::vector<PointerTarget> pointerReceivers;
    std::vector<CanvasScaler*> canvases;
    std::vector<CanvasGroup*> canvasGroups;
    std::vector<PendingDestroy> pendingDestroys;
    // Which of the lists above a component type joins, by its dynamic type.
    struct ListedKinds {
        bool graphic = false;
        bool rect = false;
        bool receiver = false;
        bool canvas = false;
        bool group = false;
    };
    std::unordered_map<std::type_index, ListedKinds> listedKinds;
    int hookPauses = 0;
    // Something was destroyed since the lists were last swept; most ticks destroy nothing.
    bool sweepDue = false;
};

}  // namespace engine
