#include "engine/resources/Templates.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Deep enough for any real hierarchy, shallow enough to stop a template that includes itself.
constexpr int maxDepth = 64;

bool IsVector(const nlohmann::json& value, size_t size) {
    if (!value.is_array() || value.size() != size) return false;
    for (const nlohmann::json& each : value) {
        if (!each.is_number()) return false;
    }
    return true;
}

glm::vec3 ReadVec3(const nlohmann::json& value) {
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

}  // namespace

bool Templates::Exists(std::string_view path) const {
    return resources.Exists(path, "json");
}

Result<void> Templates::Validate(const nlohmann::json& description, int depth) {
    if (depth > maxDepth) {
        return Failure("templates nest too deep (a template that includes itself?)");
    }
    if (!description.is_object()) {
        return Failure("an object entry is not a JSON object");
    }
    if (const auto nested = description.find("template"); nested != description.end()) {
        if (!nested->is_string()) {
            return Failure("\"template\" must be a resource path");
        }
        const Result<std::shared_ptr<const nlohmann::json>> inner =
            resources.LoadJson(nested->get<std::string>());
        if (!inner)
            return Failure("the nested template " + nested->get<std::string>() + " fails: " + inner.Error());
        return Validate(*inner.Value(), depth + 1);
    }
    const auto name = description.find("name");
    if (name == description.end() || !name->is_string()) {
        return Failure("an object has no \"name\"");
    }
    for (const char* key : {"position", "rotation"}) {
        if (description.contains(key) && !IsVector(description[key], 3)) {
            return Failure(std::string("\"") + key + "\" of " + name->get<std::string>() +
                           " must be three numbers");
        }
    }
    if (description.contains("scale") && !description["scale"].is_number() &&
        !IsVector(description["scale"], 3)) {
        return Failure("\"scale\" of " + name->get<std::string>() + " must be a number or three numbers");
    }
    if (const auto components = description.find("components"); components != description.end()) {
        if (!components->is_array()) {
            return Failure("\"components\" of " + name->get<std::string>() + " must be a list");
        }
        for (const nlohmann::json& component : *components) {
            const auto type = component.find("type");
            if (!component.is_object() || type == component.end() || !type->is_string()) {
                return Failure("a component of " + name->get<std::string>() + " has no \"type\"");
            }
            if (!registry.Knows(type->get<std::string>())) {
                return Failure("unknown component type " + type->get<std::string>() + " on " +
                               name->get<std::string>());
            }
        }
    }
    if (const auto children = description.find("children"); children != description.end()) {
        if (!children->is_array()) {
            return Failure("\"children\" of " + name->get<std::string>() + " must be a list");
        }
        for (const nlohmann::json& child : *children) {
            if (Result<void> valid = Validate(child, depth + 1); !valid) return valid;
        }
    }
    return {};
}

SceneObject* Templates::Build(const nlohmann::json& description, Transform* parent) {
    if (const auto nested = description.find("template"); nested != description.end()) {
        // Validate has loaded every nested template, so this comes from the cache.
        SceneObject* object = Build(*resources.LoadJson(nested->get<std::string>()).Value(), parent);
        if (description.contains("name")) object->SetName(description["name"].get<std::string>());
        if (description.contains("active")) object->SetActiveFlag(description["active"].get<bool>());
        if (description.contains("position"))
            object->GetTransform().SetLocalPosition(ReadVec3(description["position"]));
        return object;
    }
    SceneObject& object = scene.Create(description["name"].get<std::string>(), parent);
    object.SetActiveFlag(description.value("active", true));
    object.SetLayer(description.value("layer", std::string("Default")));
    Transform& transform = object.GetTransform();
    if (description.contains("position")) transform.SetLocalPosition(ReadVec3(description["position"]));
    if (description.contains("rotation")) transform.SetLocalEulerDegrees(ReadVec3(description["rotation"]));
    if (const auto scale = description.find("scale"); scale != description.end()) {
        transform.SetLocalScale(scale->is_number() ? glm::vec3(scale->get<float>()) : ReadVec3(*scale));
    }
    if (const auto rect = description.find("rect"); rect != description.end()) {
        object.Add<RectTransform>().Load(*rect);
    }
    if (const auto components = description.find("components"); components != description.end()) {
        for (const nlohmann::json& entry : *components) {
            const std::shared_ptr<Component> component = registry.Create(entry["type"].get<std::string>());
            object.Attach(component);
            component->Load(entry);
        }
    }
    if (const auto children = description.find("children"); children != description.end()) {
        for (const nlohmann::json& child : *children) Build(child, &transform);
    }
    return &object;
}

Result<SceneObject*> Templates::Instantiate(std::string_view path, Transform* parent) {
    const Result<std::shared_ptr<const nlohmann::json>> description = resources.LoadJson(path);
    if (!description) return Failure(description.Error());
    return InstantiateDescription(*description.Value(), path, parent);
}

Result<SceneObject*> Templates::InstantiateDescription(const nlohmann::json& description,
                                                       std::string_view origin, Transform* parent) {
    if (const Result<void> valid = Validate(description, 0); !valid) {
        return Failure("the template " + std::string(origin) + " is damaged: " + valid.Error());
    }
    SceneObject* object = nullptr;
    {
        const Scene::HookPause pause(scene);
        object = Build(description, parent);
        object->SetName(object->Name() + std::string(cloneSuffix));
    }
    // A component waking up may destroy the instance, and with it the last reference to its memory.
    const Handle<SceneObject> instance(object);
    scene.RefreshActivation(*object);
    if (instance.Get() == nullptr) {
        return Failure("the instance of " + std::string(origin) + " was destroyed as it woke up");
    }
    return object;
}

Result<void> Templates::LoadSceneObjects(std::string_view path) {
    const Result<std::shared_ptr<const nlohmann::json>> description = resources.LoadJson(path);
    if (!description) return Failure("the scene cannot be loaded: " + description.Error());
    const nlohmann::json& document = *description.Value();
    nlohmann::json objects =
        document.contains("objects") ? document["objects"] : nlohmann::json::array({document});
    for (const nlohmann::json& each : objects) {
        if (const Result<void> valid = Validate(each, 0); !valid) {
            return Failure("the scene " + std::string(path) + " is damaged: " + valid.Error());
        }
    }
    std::vector<Handle<SceneObject>> built;
    {
        const Scene::HookPause pause(scene);
        for (const nlohmann::json& each : objects) built.emplace_back(Build(each, nullptr));
    }
    for (const Handle<SceneObject>& object : built) {
        if (SceneObject* alive = object.Get()) scene.RefreshActivation(*alive);
    }
    return {};
}

}  // namespace engine
