// Base of the services that must be scene components: Instance finds the live one in the scene or makes
// a scene object named after the class, kept across scene loads. The handle to it lives in the game root.
#pragma once

#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The live instance, or nullptr when there is no engine to hold one.
    [[nodiscard]] static T* Instance() {
        Held& held = GameRoot::Current().Slot<Held>();
        const std::lock_guard<std::recursive_mutex> guard(held.lockObj);
        if (T* alive = held.instance.Get()) return alive;
        if (!engine::Engine::Exists()) return nullptr;
        engine::Scene& scene = engine::Engine::Current().GetScene();
        if (T* found = scene.FindFirstActive<T>()) {
            held.instance = found;
            return found;
        }
        engine::SceneObject& object = scene.Create(std::string(T::typeName));
        object.KeepAcrossScenes();
        T& made = object.Add<T>();
        held.instance = &made;
        return &made;
    }

    // Forces creation at a chosen moment.
    void Startup() {}

protected:
    MonoSingleton() = default;
    explicit MonoSingleton(engine::FrameHooks hooks) : engine::Component(hooks) {}

    virtual void Init() {}

    void OnCreated() override {
        engine::Handle<T>& instance = GameRoot::Current().Slot<Held>().instance;
        if (!instance.IsAlive()) instance = static_cast<T*>(this);
        Init();
    }

private:
    struct Held {
        engine::Handle<T> instance;
        std::recursive_mutex lockObj;
    };
};

}  // namespace lumatrek
