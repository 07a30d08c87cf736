// Base of the plain services: one instance per game root, made on first use; Init runs after the instance
// is stored, so Init may itself reach Instance and gets the object under construction.
#pragma once

#include <memory>

#include "src/core/GameRoot.h"

namespace lumatrek {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    [[nodiscard]] static T& Instance() {
        std::unique_ptr<T>& instance = GameRoot::Current().Slot<std::unique_ptr<T>>();
        if (!instance) {
            instance.reset(new T());
            static_cast<Singleton&>(*instance).Init();
        }
        return *instance;
    }
    [[nodiscard]] static bool Exists() {
        if (!GameRoot::Exists()) return false;
        const std::unique_ptr<T>* instance = GameRoot::Current().Find<std::unique_ptr<T>>();
        return instance != nullptr && *instance != nullptr;
    }

    // Forces creation at a chosen moment.
    void StartUp() {}
    // Empties what the service holds; the object stays the instance.
    virtual void Dispose() = 0;

protected:
    Singleton() = default;

    // Forgets the instance so that the next Instance makes a new one. Deletes this object: call it last.
    virtual void Release() { GameRoot::Current().Slot<std::unique_ptr<T>>().reset(); }
    virtual void Init() {}
};

}  // namespace lumatrek
