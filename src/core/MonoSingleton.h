// Base of the services that must be scene components: Instance finds the live one in the scene or makes
// a scene object named after the class, kept across scene loads.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace lumatrek {

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The live instance, or nullptr when there is no engine to hold one.
    [[nodiscard]] static T* Instance() {
        if (!lockObj) lockObj = std::make_unique<std::recursive_mutex>();
        const std::lock_guard<std::recursive_mutex> guard(*lockObj);
        if (T* alive = instance.Get()) return alive;
        if (!engine::Engine::Exists()) return nullptr;
        engine::Scene& scene = engine::Engine::Current().GetScene();
        if (T* found = scene.FindFirstActive<T>()) {
            instance = found;
            return found;
        }
        engine::SceneObject& object = scene.Create(std::string(T::typeName));
        object.KeepAcrossScenes();
        T& made = object.Add<T>();
        instance = &made;
        return &made;
    }

    // Forces creation at a chosen moment.
    void Startup() {}

protected:
    MonoSingleton() = default;
    explicit MonoSingleton(engine::FrameHooks hooks) : engine::Component(hooks) {}

    virtual void Init() {}

    void OnCreated() override {
        if (!instance.IsAlive()) instance = static_cast<T*>(this);
        Init();
    }

private:
    static inline engine::Handle<T> instance;
    static inline std::unique_ptr<std::recursive_mutex> lockObj;
};

}  // namespace lumatrek
