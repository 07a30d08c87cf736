// The rectangle of a panel's named child. Templates name the object, whose rectangle comes with its
// placement rather than as a listed component.
#pragma once

#include <string>

#include "engine/object/RectTransform.h"
#include "src/ui/framework/PanelContainer.h"

namespace lumatrek {

// nullptr (logged by the container) when the name is missing.
[[nodiscard]] inline engine::RectTransform* RectOf(const PanelContainer& container, const std::string& name) {
    engine::SceneObject* object = container.Get<engine::SceneObject>(name);
    return object != nullptr ? object->Get<engine::RectTransform>() : nullptr;
}

}  // namespace lumatrek
