/*
 * Turns a scene object and its descendants into nested JSON by calling itself for each child,
 * depth first. Destroyed components and children are left out, but the object passed in is not
 * checked, so that is up to the caller.
 */
#include "engine/driver/SceneDump.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/object/SceneObject.h"

namespace engine {

namespace {

// Rounded so that dumps compare well across platforms.
double Round(float value) {
    // Adding 0.0 turns negative zero into plain zero: -0.00001 rounds to -0.0, which would
    // otherwise print differently from 0.0.
    return std::round(static_cast<double>(value) * 10000.0) / 10000.0 + 0.0;
}

nlohmann::json Vector(const glm::vec3& value) {
    return {Round(value.x), Round(value.y), Round(value.z)};
}

}  // namespace

nlohmann::json DumpSubtree(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    nlohmann::json dump = {
        {"name", object.Name()},
        {"path", object.Path()},
        {"active", object.ActiveFlag()},
        {"activeInTree", object.ActiveInTree()},
        {"layer", object.Layer()},
        {"position", Vector(transform.LocalPosition())},
        {"worldPosition", Vector(transform.WorldPosition())},
        {"rotation", Vector(glm::degrees(glm::eulerAngles(transform.LocalRotation())))},
        {"scale", Vector(transform.LocalScale())},
    };
    nlohmann::json components = nlohmann::json::array();
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        nlohmann::json summary = {{"type", std::string(component->TypeName())},
                                  {"enabled", component->IsEnabled()}};
        // Describe runs after type and enabled are set, so a component adds its own fields to them
        // and could also overwrite them.
        component->Describe(summary);
        components.push_back(std::move(summary));
    }
    dump["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        const SceneObject& child = transform.ChildAt(i).Owner();
        if (!child.IsDestroyed()) children.push_back(DumpSubtree(child));
    }
    dump["children"] = std::move(children);
    return dump;
}

}  // namespace engine
