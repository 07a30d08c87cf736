// The scene graph: owns every scene object, runs the component hooks in a fixed order and carries out
// destruction now, after a delay or at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace engine {

class Clock;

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
    void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) const;

    const Clock& clock;
    std::shared_ptr<SceneObject> root;
    // Components in creation order, and those that asked for each frame hook.
    ComponentList live;
    ComponentList fixedStepHooks;
    ComponentList frameHooks;
    ComponentList lateFrameHooks;
    ComponentList pendingStart;
    std::vector<PendingDestroy> pendingDestroys;
    int hookPauses = 0;
};

}  // namespace engine
