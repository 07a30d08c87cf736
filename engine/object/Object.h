// Base of everything the scene owns (scene objects and components): shared ownership by the scene,
// weak handles for everyone else, and a destroyed flag that handles honour at once.
#pragma once

#include <memory>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }

protected:
    Object() = default;

private:
    friend class Scene;
    bool destroyed = false;
};

}  // namespace engine
