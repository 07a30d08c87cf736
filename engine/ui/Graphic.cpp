/*
 * Rebuilds a control's mesh on every request and tells the derived class when its rectangle has
 * changed size. Mesh checks the size before BuildMesh runs, so a subclass can update
 * size-dependent state first.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Color.h"

namespace engine {

RectTransform* Graphic::Rect() const {
    return Owner().Get<RectTransform>();
}

void Graphic::CheckRectSize() {
    const RectTransform* rect = Rect();
    const glm::vec2 size = rect != nullptr ? rect->Size() : glm::vec2(0.0f);
    if (size == lastSize) return;
    // Stored before the notification, so a handler that asks for the mesh does not trigger it
    // again.
    lastSize = size;
    OnRectSizeChanged();
}

void Graphic::OnCreated() {
    CheckRectSize();
}

const UiMesh& Graphic::Mesh() {
    CheckRectSize();
    // The same mesh object is reused, so the next call overwrites what an earlier returned
    // reference shows.
    mesh.Clear();
    BuildMesh(mesh);
    return mesh;
}

void Graphic::Load(const nlohmann::json& properties) {
    color = ReadColor(properties, "color", color);
    raycastTarget = properties.value("raycastTarget", raycastTarget);
}

void Graphic::Describe(nlohmann::json& summary) const {
    summary["color"] = FormatColor(color);
    summary["raycastTarget"] = raycastTarget;
    const RectTransform* rect = Rect();
    // The screen rectangle needs the running engine's screen size; without it the entry is left
    // out.
    if (rect == nullptr || !Engine::Exists()) return;
    if (const std::optional<engine::Rect> screen = ScreenRect(*rect, Engine::Current().App().Screen())) {
        summary["screenRect"] = {screen->min.x, screen->min.y, screen->Size().x, screen->Size().y};
    }
}

}  // namespace engine
