// Small builders for the screens the simulated SDKs draw in code (adverts, the login screen): user-interface
// objects placed by anchors, with a plain image or a label.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace sdk {

struct Placing {
    glm::vec2 anchorsMin{0.5f};
    glm::vec2 anchorsMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
};

// Fills the parent.
inline constexpr Placing stretchPlacing{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// A child of `parent` on the UI layer with its rectangle placed.
engine::SceneObject& MakeRect(engine::SceneObject& parent, const std::string& name, const Placing& placing);
engine::Image& AddImage(engine::SceneObject& object, const glm::vec4& color);
// A label that lets touches through.
engine::Text& AddText(engine::SceneObject& parent, const std::string& name, const Placing& placing,
                      const std::string& value, int fontSize);

}  // namespace sdk
