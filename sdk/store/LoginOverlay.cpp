/*
 * Builds the login screen as a tree of scene objects under the given canvas: a stretched root
 * carrying the translucent cover, a dialog inside it, and in the dialog two texts and two buttons.
 * Nothing here reacts to input. The builder hands back the root and both buttons, and the caller
 * attaches the click listeners and later destroys the root.
 */
#include "sdk/store/LoginOverlay.h"

#include <glm/glm.hpp>

#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/simulation/OverlayParts.h"

namespace sdk::store {

namespace {

const Placing& stretch = stretchPlacing;

// Adds the colour, which the five-argument sdk::AddText does not take, by writing it to the text
// which that call returns.
void AddText(engine::SceneObject& parent, const std::string& name, const Placing& placing,
             const std::string& value, int fontSize, const glm::vec4& color) {
    sdk::AddText(parent, name, placing, value, fontSize).color = color;
}

// The image, the caption and the button share one object: the caption is a child named "Text"
// stretched over it, in white at size 48.
engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const Placing& placing,
                          const std::string& caption, const glm::vec4& color) {
    engine::SceneObject& object = MakeRect(parent, name, placing);
    AddImage(object, color);
    AddText(object, "Text", stretch, caption, 48, glm::vec4(1.0f));
    return object.Add<engine::Button>();
}

const glm::vec4 coverColor{0.02f, 0.04f, 0.08f, 0.72f};
const glm::vec4 dialogColor{0.97f, 0.98f, 1.0f, 1.0f};
const glm::vec4 inkColor{0.12f, 0.14f, 0.2f, 1.0f};
const glm::vec4 confirmColor{0.16f, 0.62f, 0.36f, 1.0f};
const glm::vec4 cancelColor{0.55f, 0.58f, 0.64f, 1.0f};

// The line break goes before each scope, so one scope "public_profile" gives the heading, a break
// and "public_profile", with no break at the end. With no scopes the heading stands alone.
std::string ScopeLines(const std::vector<std::string>& scopes, const OverlayTextSource& texts) {
    std::string lines = ShownText(texts, OverlayText::LoginScopes);
    for (const std::string& scope : scopes) lines += "\n" + scope;
    return lines;
}

}  // namespace

LoginOverlayParts BuildLoginOverlay(engine::SceneObject& canvas, const std::vector<std::string>& scopes,
                                    const OverlayTextSource& texts) {
    LoginOverlayParts parts;
    engine::SceneObject& root = MakeRect(canvas, "Login", stretch);
    AddImage(root, coverColor);
    parts.root = &root;
    engine::SceneObject& dialog =
        MakeRect(root, "Dialog", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 760.0f}});
    AddImage(dialog, dialogColor);
    AddText(dialog, "Title", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -90.0f}, {0.0f, 100.0f}},
            ShownText(texts, OverlayText::LoginTitle), 64, inkColor);
    AddText(dialog, "Scopes", {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {-80.0f, 260.0f}},
            ScopeLines(scopes, texts), 44, inkColor);
    // The two buttons differ in placing only by the sign of 190, which sets them as mirror images
    // about the dialog's middle. Change both together.
    parts.confirm = &AddButton(dialog, "ConfirmBtn",
                               {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {190.0f, 110.0f}, {340.0f, 130.0f}},
                               ShownText(texts, OverlayText::LoginConfirm), confirmColor);
    parts.cancel = &AddButton(dialog, "CancelBtn",
                              {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {-190.0f, 110.0f}, {340.0f, 130.0f}},
                              ShownText(texts, OverlayText::LoginCancel), cancelColor);
    return parts;
}

}  // namespace sdk::store
