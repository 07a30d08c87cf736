#include "src/core/GameComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "src/core/Game.h"
#include "src/core/MonoUpdateManager.h"

namespace lumatrek {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<MonoUpdateManager>();
}

}  // namespace lumatrek
