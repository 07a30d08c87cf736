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
        if (object != nullptr) {
            pointer = std::static_pointer_cast<T>(object->shared_from_this());
            raw = object;
        }
    }
    Handle(const std::shared_ptr<T>& object)  // NOLINT(google-explicit-constructor)
        : pointer(object), raw(object.get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : pointer(other.Weak()), raw(other.raw) {}  // NOLINT(google-explicit-constructor)

    // The object, or nullptr once it has been destroyed. The memory is the scene's, on this thread only,
    // so asking whether it still exists needs no lock of the shared count (the frame walks ask often).
    [[nodiscard]] T* Get() const {
        if (raw == nullptr || pointer.expired() || raw->IsDestroyed()) return nullptr;
        return raw;
    }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() {
        pointer.reset();
        raw = nullptr;
    }

    [[nodiscard]] const std::weak_ptr<T>& Weak() const { return pointer; }
    [[nodiscard]] bool Refers(const T* object) const { return !pointer.expired() && raw == object; }

private:
    template <class U>
    friend class Handle;

    std::weak_ptr<T> pointer;
    // What `pointer` points to, read only while it has not expired.
    T* raw = nullptr;
};

}  // namespace engine
