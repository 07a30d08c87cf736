/*
 * Turns JSON descriptions of object hierarchies into scene objects in three passes: check,
 * compile, build. The check comes before anything is created, so a description it refuses leaves
 * the scene as it was. Compiling turns the JSON into nodes that still point into it for rectangle
 * and component properties, so the documents must outlive the nodes. Building runs with the
 * scene's hooks paused, and activation is refreshed only once the pause has ended. Prototypes of
 * templates named by path are cached; those of scenes and of descriptions passed in are dropped
 * after use.
 */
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

// The length must match exactly: for size 3, [0, 1.5, 2] passes, while [0, 1] and [0, 1, "2"] do
// not.
bool IsVector(const nlohmann::json& value, size_t size) {
    if (!value.is_array() || value.size() != size) return false;
    for (const nlohmann::json& each : value) {
        if (!each.is_number()) return false;
    }
    return true;
}

// Does no checking of its own. The value must hold three numbers: reading past the end of a const
// array is undefined, and get<float> throws on anything but a number or boolean.
glm::vec3 ReadVec3(const nlohmann::json& value) {
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

}  // namespace

bool Templates::Exists(std::string_view path) const {
    return resources.Exists(path, "json");
}

// Recurses through children and nested templates and gives up at the first failure, without
// touching the scene.
Result<void> Templates::Validate(const nlohmann::json& description, int depth) {
    // Children and nested templates both add one level. A template that names itself is checked at
    // depths 0 to 64 and refused at 65, which ends the recursion.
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
        // The contains test has to come first, since operator[] on a const JSON object is
        // undefined for a missing key.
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
            // Calling find before the is_object test is fine: on a value that is not an object it
            // returns end().
            const auto type = component.find("type");
            if (!component.is_object() || type == component.end() || !type->is_string()) {
                return Failure("a component of " + name->get<std::string>() + " has no \"type\"");
            }
            // Build calls through the factory pointer that Compile looks up by this name without
            // testing it, so an unknown type has to be refused here.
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

// Copies the plain fields but keeps only pointers to the "rect" and component entries, so the JSON
// may be neither changed nor freed while the nodes are in use. It has no depth limit of its own
// and relies on the one in Validate.
Templates::Node Templates::Compile(const nlohmann::json& description, Prototype& prototype) {
    if (const auto nested = description.find("template"); nested != description.end()) {
        const std::shared_ptr<const nlohmann::json> inner =
            resources.LoadJson(nested->get<std::string>()).Value();
        // The node compiled from this document points into it, so the prototype holds a share of
        // it for as long as the node lives.
        prototype.documents.push_back(inner);
        // The nested root is compiled first and this entry's fields are laid over it, so the
        // outermost entry wins: {"template": "B", "name": "X"} over a root named "Y" gives "X".
        // Only name, active and position are taken; a rotation, scale or children beside
        // "template" are not read.
        Node node = Compile(*inner, prototype);
        if (const auto name = description.find("name"); name != description.end())
            node.name = name->get<std::string>();
        if (const auto active = description.find("active"); active != description.end())
            node.active = active->get<bool>();
        if (const auto position = description.find("position"); position != description.end())
            node.position = ReadVec3(*position);
        return node;
    }
    Node node;
    node.name = description["name"].get<std::string>();
    node.active = description.value("active", true);
    node.layer = description.value("layer", std::string("Default"));
    // A missing field leaves the optional empty, and Build then skips the setter, so the new
    // object keeps the value it was created with.
    if (const auto position = description.find("position"); position != description.end())
        node.position = ReadVec3(*position);
    if (const auto rotation = description.find("rotation"); rotation != description.end())
        node.eulerDegrees = ReadVec3(*rotation);
    // A single number fills all axes: 2 becomes (2, 2, 2).
    if (const auto scale = description.find("scale"); scale != description.end())
        node.scale = scale->is_number() ? glm::vec3(scale->get<float>()) : ReadVec3(*scale);
    if (const auto rect = description.find("rect"); rect != description.end()) node.rect = &*rect;
    if (const auto components = description.find("components"); components != description.end()) {
        // The loop variable must stay a reference, because its address is stored in the node.
        for (const nlohmann::json& entry : *components)
            node.components.push_back({registry.Find(entry["type"].get<std::string>()), &entry});
    }
    if (const auto children = description.find("children"); children != description.end()) {
        for (const nlohmann::json& child : *children) node.children.push_back(Compile(child, prototype));
    }
    return node;
}

// Works depth first: an object has its components before its first child is created. Callers hold
// a HookPause around the outermost call.
SceneObject* Templates::Build(const Node& node, Transform* parent) {
    SceneObject& object = scene.Create(node.name, parent);
    object.SetActiveFlag(node.active);
    object.SetLayer(node.layer);
    Transform& transform = object.GetTransform();
    if (node.position) transform.SetLocalPosition(*node.position);
    if (node.eulerDegrees) transform.SetLocalEulerDegrees(*node.eulerDegrees);
    if (node.scale) transform.SetLocalScale(*node.scale);
    if (node.rect != nullptr) object.Add<RectTransform>().Load(*node.rect);
    // Attach precedes Load, so a component is already on its object when it reads its properties.
    // The object's children do not exist yet, so Load cannot look them up.
    for (const Node::Part& part : node.components) {
        const std::shared_ptr<Component> component = (*part.make)();
        object.Attach(component);
        component->Load(*part.properties);
    }
    for (const Node& child : node.children) Build(child, &transform);
    return &object;
}

// Asks the resources for the document even when a prototype is cached, because the cache entry
// counts only if it was compiled from that very document.
Result<std::shared_ptr<const Templates::Prototype>> Templates::PrototypeOf(std::string_view path) {
    const Result<std::shared_ptr<const nlohmann::json>> description = resources.LoadJson(path);
    if (!description) return Failure(description.Error());
    // Kept while its document is the one the resources hold: a new resource root reads templates anew.
    if (const auto found = prototypes.find(path);
        found != prototypes.end() && found->second->documents.front() == description.Value())
        return found->second;
    if (const Result<void> valid = Validate(*description.Value(), 0); !valid)
        return Failure("the template " + std::string(path) + " is damaged: " + valid.Error());
    auto prototype = std::make_shared<Prototype>();
    // Must go in before Compile appends nested documents, since the cache test above compares
    // front() with the template's own document.
    prototype->documents.push_back(description.Value());
    prototype->root = Compile(*description.Value(), *prototype);
    prototypes[std::string(path)] = prototype;
    return std::shared_ptr<const Prototype>(std::move(prototype));
}

Result<SceneObject*> Templates::Instantiate(std::string_view path, Transform* parent) {
    // This shared pointer keeps the prototype alive through the build even if its cache entry is
    // replaced meanwhile.
    const Result<std::shared_ptr<const Prototype>> prototype = PrototypeOf(path);
    if (!prototype) return Failure(prototype.Error());
    return InstantiatePrototype(*prototype.Value(), path, parent);
}

Result<SceneObject*> Templates::InstantiateDescription(const nlohmann::json& description,
                                                       std::string_view origin, Transform* parent) {
    if (const Result<void> valid = Validate(description, 0); !valid) {
        return Failure("the template " + std::string(origin) + " is damaged: " + valid.Error());
    }
    // Holds nested documents but not the description itself, which the caller must keep alive
    // until this call returns.
    Prototype prototype;
    prototype.root = Compile(description, prototype);
    return InstantiatePrototype(prototype, origin, parent);
}

Result<SceneObject*> Templates::InstantiatePrototype(const Prototype& prototype, std::string_view origin,
                                                     Transform* parent) {
    SceneObject* object = nullptr;
    {
        // The block ends the pause before activation is refreshed. The suffix is added inside it,
        // so components waking up already see the final name; only the root gets it.
        const Scene::HookPause pause(scene);
        object = Build(prototype.root, parent);
        object->SetName(object->Name() + std::string(cloneSuffix));
    }
    // A component waking up may destroy the instance, and with it the last reference to its memory.
    const Handle<SceneObject> instance(object);
    scene.RefreshActivation(*object);
    // Ask the handle, not the raw pointer, which may dangle by now.
    if (instance.Get() == nullptr) {
        return Failure("the instance of " + std::string(origin) + " was destroyed as it woke up");
    }
    return object;
}

Result<void> Templates::LoadSceneObjects(std::string_view path) {
    const Result<std::shared_ptr<const nlohmann::json>> description = resources.LoadJson(path);
    if (!description) return Failure("the scene cannot be loaded: " + description.Error());
    const nlohmann::json& document = *description.Value();
    // A copy that lives to the end of the method, because the nodes compiled below point into it.
    // A document without "objects" becomes a list of one.
    nlohmann::json objects =
        document.contains("objects") ? document["objects"] : nlohmann::json::array({document});
    // Every entry is checked before the first is built, so a damaged one does not leave half a
    // scene behind.
    for (const nlohmann::json& each : objects) {
        if (const Result<void> valid = Validate(each, 0); !valid) {
            return Failure("the scene " + std::string(path) + " is damaged: " + valid.Error());
        }
    }
    std::vector<Handle<SceneObject>> built;
    {
        // Serves only to hold the nested documents during the build; its root stays unused.
        Prototype prototype;
        const Scene::HookPause pause(scene);
        for (const nlohmann::json& each : objects)
            built.emplace_back(Build(Compile(each, prototype), nullptr));
    }
    // Activation waits until all the objects exist, so one waking up can find those listed after
    // it. It may also destroy one of them, whose handle then yields null and is skipped.
    for (const Handle<SceneObject>& object : built) {
        if (SceneObject* alive = object.Get()) scene.RefreshActivation(*alive);
    }
    return {};
}

}  // namespace engine
