#include "sdk/simulation/OverlayCanvas.h"

#include <string>

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

namespace sdk {

engine::SceneObject& OverlayCanvas(engine::Component& host, std::string_view name) {
    engine::Transform& own = host.OwnerTransform();
    // Last among the top-level objects, also those made later.
    own.MoveToLast();
    for (size_t i = 0; i < own.ChildCount(); ++i) {
        if (own.ChildAt(i).Owner().Name() == name) return own.ChildAt(i).Owner();
    }
    engine::SceneObject& canvas = host.Owner().OwnerScene().Create(std::string(name), &own);
    canvas.SetLayer("UI");
    canvas.Add<engine::RectTransform>();
    // Between the width and the height, so the screens keep their proportions on any screen shape.
    canvas.Add<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
    return canvas;
}

}  // namespace sdk
