/*
 * Makes a component by calling the factory stored under its type name.
 */
#include "engine/object/ComponentRegistry.h"

namespace engine {

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto found = factories.find(name);
    return found != factories.end() ? found->second() : nullptr;
}

}  // namespace engine
