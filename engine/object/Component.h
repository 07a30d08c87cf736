// Behaviour attached to a scene object. The scene calls the hooks; a component never calls its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Object.h"

namespace engine {

class SceneObject;
class Transform;

// The per-frame hooks a component can ask for. The scene keeps one list per hook, so a component that
// asks for none costs nothing per frame.
enum class FrameHook : uint8_t { FixedStep = 1, Frame = 2, LateFrame = 4 };

class FrameHooks {
public:
    constexpr FrameHooks() = default;
    constexpr FrameHooks(FrameHook hook) : bits(static_cast<uint8_t>(hook)) {}  // NOLINT: a single hook
    [[nodiscard]] constexpr FrameHooks operator|(FrameHooks other) const {
        return FrameHooks(bits | other.bits);
    }
    [[nodiscard]] constexpr bool Has(FrameHook hook) const {
        return (bits & static_cast<uint8_t>(hook)) != 0;
    }

private:
    constexpr explicit FrameHooks(int value) : bits(static_cast<uint8_t>(value)) {}
    uint8_t bits = 0;
};

[[nodiscard]] constexpr FrameHooks operator|(FrameHook a, FrameHook b) {
    return FrameHooks(a) | FrameHooks(b);
}

class Component : public Object {
public:
    [[nodiscard]] SceneObject& Owner() const { return *owner; }
    [[nodiscard]] Transform& OwnerTransform() const;

    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled and its scene object active in the hierarchy: the only state in which frame hooks run.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    [[nodiscard]] virtual std::string_view TypeName() const = 0;
    // Template properties of this component (the object's JSON entry for it).
    virtual void Load(const nlohmann::json& properties);
    // A short summary for scene dumps.
    virtual void Describe(nlohmann::json& summary) const;

protected:
    Component() = default;
    // A component that overrides OnFixedStep, OnFrame or OnLateFrame names them here; the others are
    // never called.
    explicit Component(FrameHooks hooks) : hooks(hooks) {}

    // Once, when first active in the hierarchy (at once for an active object, else on first activation).
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    // Once, at the start of the first frame tick after creation.
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroying() {}
    virtual void OnAppPaused(bool /*paused*/) {}

private:
    friend class Scene;
    friend class SceneObject;
    SceneObject* owner = nullptr;
    FrameHooks hooks;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool activeNotified = false;
    // Registered in one of the scene's lists for the pointer and the canvases.
    bool listed = false;
};

}  // namespace engine
