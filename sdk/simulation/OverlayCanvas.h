// The canvas a simulated SDK draws its screens on (adverts, the login screen): a child of the SDK's own
// top-level object, which is kept last so that the canvas is drawn above every other one.
#pragma once

#include <string_view>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace sdk {

// The child `name` of the host's object, made on first use.
engine::SceneObject& OverlayCanvas(engine::Component& host, std::string_view name);

}  // namespace sdk
