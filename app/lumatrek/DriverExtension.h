// Driver commands beyond the engine's own: each file of commands registers itself once at start-up with
//   static const bool registered = lumatrek::AddDriverExtension(&RegisterSaveCommands);
#pragma once

namespace engine {
class Engine;
class ScriptDriver;
}  // namespace engine

namespace lumatrek {

using DriverExtension = void (*)(engine::ScriptDriver& driver, engine::Engine& engine);

bool AddDriverExtension(DriverExtension extension);
void ApplyDriverExtensions(engine::ScriptDriver& driver, engine::Engine& engine);

}  // namespace lumatrek
