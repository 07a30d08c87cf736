// A weak reference to a scene object or component: reports "destroyed" as soon as the scene destroys it,
// even while a frame walk still keeps the memory alive.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (object != nullptr) pointer = std::static_pointer_cast<T>(object->shared_from_this());
    }
    Handle(const std::shared_ptr<T>& object) : pointer(object) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : pointer(other.Weak()) {}  // NOLINT(google-explicit-constructor)

    // The object, or nullptr once it has been destroyed.
    [[nodiscard]] T* Get() const {
        const std::shared_ptr<T> locked = pointer.lock();
        if (!locked || locked->IsDestroyed()) return nullptr;
        return locked.get();
    }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() { pointer.reset(); }

    [[nodiscard]] const std::weak_ptr<T>& Weak() const { return pointer; }
    [[nodiscard]] bool Refers(const T* object) const {
        return !pointer.expired() && pointer.lock().get() == object;
    }

private:
    std::weak_ptr<T> pointer;
};

}  // namespace engine
