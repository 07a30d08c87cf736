// JSON pictures of scene subtrees, for the driver's "dump" and for tests.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class SceneObject;

// Name, path, active flags, layer, local and world placement, component summaries and children.
[[nodiscard]] nlohmann::json DumpSubtree(const SceneObject& object);

}  // namespace engine
