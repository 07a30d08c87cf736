#include "engine/resources/Templates.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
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

bool Templates::Validate(const nlohmann::json& description, int depth, std::string& error) {
    if (depth > maxDepth) {
        error = "templates nest too deep (a template that includes itself?)";
        return false;
    }
    if (!description.is_object()) {
        error = "an object entry is not a JSON object";
        return false;
    }
    if (const auto nested = description.find("template"); nested != description.end()) {
        if (!nested->is_string()) {
            error = "\"template\" must be a resource path";
            return false;
        }
        const std::shared_ptr<const nlohmann::json> inner = resources.LoadJson(nested->get<std::string>());
        if (!inner) {
            error = "missing nested template " + nested->get<std::string>();
            return false;
        }
        return Validate(*inner, depth + 1, error);
    }
    const auto name = description.find("name");
    if (name == description.end() || !name->is_string()) {
        error = "an object has no \"name\"";
        return false;
    }
    for (const char* key : {"position", "rotation"}) {
        if (description.contains(key) && !IsVector(description[key], 3)) {
            error = std::string("\"") + key + "\" of " + name->get<std::string>() + " must be three numbers";
            return false;
        }
    }
    if (description.contains("scale") && !description["scale"].is_number() &&
        !IsVector(description["scale"], 3)) {
        error = "\"scale\" of " + name->get<std::string>() + " must be a number or three numbers";
        return false;
    }
    if (const auto components = description.find("components"); components != description.end()) {
        if (!components->is_array()) {
            error = "\"components\" of " + name->get<std::string>() + " must be a list";
            return false;
        }
        for (const nlohmann::json& component : *components) {
            const auto type = component.find("type");
            if (!component.is_object() || type == component.end() || !type->is_string()) {
                error = "a component of " + name->get<std::string>() + " has no \"type\"";
                return false;
            }
            if (!registry.Knows(type->get<std::string>())) {
                error =
                    "unknown component type " + type->get<std::string>() + " on " + name->get<std::string>();
                return false;
            }
        }
    }
    if (const auto children = description.find("children"); children != description.end()) {
        if (!children->is_array()) {
            error = "\"children\" of " + name->get<std::string>() + " must be a list";
            return false;
        }
        for (const nlohmann::json& child : *children) {
            if (!Validate(child, depth + 1, error)) return false;
        }
    }
    return true;
}

SceneObject* Templates::Build(const nlohmann::json& description, Transform* parent) {
    if (const auto nested = description.find("template"); nested != description.end()) {
        const std::shared_ptr<const nlohmann::json> inner = resources.LoadJson(nested->get<std::string>());
        SceneObject* object = Build(*inner, parent);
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

SceneObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    const std::shared_ptr<const nlohmann::json> description = resources.LoadJson(path);
    if (!description) return nullptr;
    return InstantiateDescription(*description, path, parent);
}

SceneObject* Templates::InstantiateDescription(const nlohmann::json& description, std::string_view origin,
                                               Transform* parent) {
    std::string error;
    if (!Validate(description, 0, error)) {
        log.Error("the template " + std::string(origin) + " is damaged: " + error);
        return nullptr;
    }
    SceneObject* object = nullptr;
    {
        const Scene::HookPause pause(scene);
        object = Build(description, parent);
        object->SetName(object->Name() + std::string(cloneSuffix));
    }
    scene.RefreshActivation(*object);
    return object->IsDestroyed() ? nullptr : object;
}

bool Templates::LoadSceneObjects(std::string_view path) {
    const std::shared_ptr<const nlohmann::json> description = resources.LoadJson(path);
    if (!description) {
        log.Error("the scene is not among the resources: " + std::string(path));
        return false;
    }
    nlohmann::json objects =
        description->contains("objects") ? (*description)["objects"] : nlohmann::json::array({*description});
    std::string error;
    for (const nlohmann::json& each : objects) {
        if (!Validate(each, 0, error)) {
            log.Error("the scene " + std::string(path) + " is damaged: " + error);
            return false;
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
    return true;
}

}  // namespace engine
