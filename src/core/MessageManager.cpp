/*
 * Writes a message mistake to the engine's log, or drops it silently while no engine exists.
 */
#include "src/core/MessageManager.h"

#include "engine/Engine.h"

namespace lumatrek {

void MessageManager::LogError(std::string_view text, std::string_view messageName) {
    if (!engine::Engine::Exists()) return;
    std::string line(text);
    line += messageName;
    engine::Engine::Current().GetLog().Error(line);
}

}  // namespace lumatrek
