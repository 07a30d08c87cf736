/*
 * Lists the component classes of the game in one place and enters each of them, by type, in the
 * registry that the caller supplies.
 */
#include "src/core/GameComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "src/core/FPS.h"
#include "src/core/Game.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/ParticleItem.h"
#include "src/gameplay/LineRenderAni.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/EventTriggerListener.h"
#include "src/ui/framework/LanguageText.h"
#include "src/ui/framework/PanelContainer.h"
#include "src/ui/framework/UICircleImage.h"

namespace lumatrek {

// Fills only the registry passed in and remembers nothing, so another registry needs its own call.
// A new component type needs a line here too.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<MonoUpdateManager>();
    registry.Register<PanelContainer>();
    registry.Register<EventTriggerListener>();
    registry.Register<UICircleImage>();
    registry.Register<LanguageText>();
    registry.Register<ADManager>();
    registry.Register<FPS>();
    registry.Register<ParticleItem>();
    registry.Register<LineRenderAni>();
}

}  // namespace lumatrek
