// Object templates: scene-object hierarchies stored as JSON resources and instantiated into the scene.
//
// Format of one object (every field but "name" may be left out):
//   {
//     "name": "Game",                     the object's name
//     "active": true,                     its own active flag
//     "layer": "Default",                 render layer name
//     "position": [0, 0, 0],              local position
//     "rotation": [0, 0, 0],              local rotation, Euler angles in degrees
//     "scale": [1, 1, 1],                 local scale (a single number scales all axes)
//     "rect": {"anchorsMin": [0, 0], "anchorsMax": [1, 1], "pivot": [0.5, 0.5],
//              "anchoredPosition": [0, 0], "sizeOffset": [0, 0]},   makes it a user-interface rectangle
//     "components": [{"type": "CanvasScaler", ...the component's own properties}],
//     "children": [ ...objects ]
//   }
// An object may instead be {"template": "Other/Path", "name": "...", "active": ...}: an instance of another
// template, with those fields overriding its root. A scene template is one object or {"objects": [...]}.
//
// User-interface components (engine/ui) read these properties; every one may be left out:
//   Image        color ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), raycastTarget, sprite {"atlas", "name"},
//                imageType ("Simple" | "Filled"), fillMethod ("Horizontal" | "Vertical"), fillOrigin (0 | 1),
//                fillAmount
//   Text         color, raycastTarget, text (may hold <color='#FF0042'>...</color> tags), fontSize,
//                alignment ("TopLeft" ... "Center" ... "BottomRight"), richText
//   Button       interactable            Slider      interactable, wholeNumbers, minValue, maxValue, value
//   CanvasGroup  alpha, blocksRaycasts   RectClip    (none: clips the pointer to the rectangle)
//   ScrollArea   content, viewport (paths below the object, as for Transform::FindByPath), horizontal,
//                vertical, elastic, elasticity, inertia, decelerationRate
// Components that name other objects of the template do so by such relative paths, resolved once the
// whole hierarchy exists (the game's panel container lists its named children this way).
//
// A template is checked and compiled once into a prototype (every field read, nested templates inlined,
// component types resolved); instances are built from the prototype, so that laying out a level of a
// thousand blocks does no JSON work but the components' own properties.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/Result.h"
#include "engine/object/ComponentRegistry.h"

namespace engine {

class ComponentRegistry;
class Resources;
class Scene;
class SceneObject;
class Transform;

class Templates {
public:
    // Appended to the name of every instance's root, as a reminder that it is a copy.
    static constexpr std::string_view cloneSuffix = "(Clone)";

    Templates(Scene& scene, Resources& resources, const ComponentRegistry& registry)
        : scene(scene), resources(resources), registry(registry) {}

    [[nodiscard]] bool Exists(std::string_view path) const;
    // An instance of the template at `path` under `parent` (nullptr: top level), named with the clone
    // suffix; never null. Fails, building nothing, when the template is missing or damaged; nothing is
    // logged, callers say what they were after.
    Result<SceneObject*> Instantiate(std::string_view path, Transform* parent = nullptr);
    // As Instantiate, from a description held elsewhere (an asset package); `origin` names it in errors.
    Result<SceneObject*> InstantiateDescription(const nlohmann::json& description, std::string_view origin,
                                                Transform* parent = nullptr);
    // Instantiates every object of a scene template under the top level, names unchanged.
    Result<void> LoadSceneObjects(std::string_view path);

private:
    // One object of a compiled template; the JSON it points into is held by its Prototype.
    struct Node {
        std::string name;
        bool active = true;
        std::string layer = "Default";
        std::optional<glm::vec3> position;
        std::optional<glm::vec3> eulerDegrees;
        std::optional<glm::vec3> scale;
        const nlohmann::json* rect = nullptr;
        struct Part {
            const ComponentRegistry::Factory* make = nullptr;
            const nlohmann::json* properties = nullptr;
        };
        std::vector<Part> components;
        std::vector<Node> children;
    };
    struct Prototype {
        Node root;
        // The documents the nodes point into, the template's own first.
        std::vector<std::shared_ptr<const nlohmann::json>> documents;
    };

    [[nodiscard]] Result<void> Validate(const nlohmann::json& description, int depth);
    // Only after Validate: every nested template is in the resources' cache and every type is known.
    [[nodiscard]] Node Compile(const nlohmann::json& description, Prototype& prototype);
    SceneObject* Build(const Node& node, Transform* parent);
    Result<SceneObject*> InstantiatePrototype(const Prototype& prototype, std::string_view origin,
                                              Transform* parent);
    [[nodiscard]] Result<std::shared_ptr<const Prototype>> PrototypeOf(std::string_view path);

    Scene& scene;
    Resources& resources;
    const ComponentRegistry& registry;
    std::map<std::string, std::shared_ptr<const Prototype>, std::less<>> prototypes;
};

}  // namespace engine
