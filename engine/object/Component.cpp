/*
 * Combines a component's own enabled flag with its owner's state, and has the scene send the
 * notifications when the flag changes.
 */
#include "engine/object/Component.h"

#include <nlohmann/json.hpp>

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"

namespace engine {

Transform& Component::OwnerTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // The flag is set first because RefreshActivation reads it to decide what to notify.
    if (owner != nullptr) owner->OwnerScene().RefreshActivation(*owner);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !IsDestroyed() && owner != nullptr && owner->ActiveInTree();
}

void Component::Load(const nlohmann::json& /*properties*/) {}

void Component::Describe(nlohmann::json& /*summary*/) const {}

}  // namespace engine
