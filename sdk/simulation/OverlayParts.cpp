/*
 * Builds overlay objects in code. MakeRect creates the placed rectangle, AddText builds on it to
 * make a labelled child, and AddImage instead adds to an object that already exists.
 */
#include "sdk/simulation/OverlayParts.h"

#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sdk {

engine::SceneObject& MakeRect(engine::SceneObject& parent, const std::string& name, const Placing& placing) {
    engine::SceneObject& object = parent.OwnerScene().Create(name, &parent.GetTransform());
    object.SetLayer("UI");
    engine::RectTransform& rect = object.Add<engine::RectTransform>();
    rect.SetAnchors(placing.anchorsMin, placing.anchorsMax);
    rect.SetPivot(placing.pivot);
    // The size adds to the span between the anchors: zero with stretched anchors matches the
    // parent, while with both anchors at one point it is the whole size.
    rect.SetSizeOffset(placing.size);
    rect.SetAnchoredPosition(placing.position);
    return object;
}

engine::Image& AddImage(engine::SceneObject& object, const glm::vec4& color) {
    engine::Image& image = object.Add<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& AddText(engine::SceneObject& parent, const std::string& name, const Placing& placing,
                      const std::string& value, int fontSize) {
    engine::Text& text = MakeRect(parent, name, placing).Add<engine::Text>();
    text.SetValue(value);
    text.fontSize = fontSize;
    // Otherwise a label lying over a button would take the button's clicks.
    text.raycastTarget = false;
    return text;
}

}  // namespace sdk
