// Makes the game's component types known to templates.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace lumatrek {

void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace lumatrek
