/*
 * Builds the object trees for adverts on screen and returns raw pointers to the parts the caller
 * drives. Both builders leave the label empty and the buttons without handlers: the caller sets
 * the text, adds the click listeners and hands the root on to be destroyed. The other parts sit on
 * or under the root, so their pointers are of no use once it is gone.
 */
#include "sdk/ads/AdvertOverlay.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/simulation/OverlayParts.h"

namespace sdk::ads {

namespace {

const Placing& stretch = stretchPlacing;

const glm::vec4 coverColor{0.04f, 0.04f, 0.08f, 0.94f};
const glm::vec4 panelColor{0.16f, 0.16f, 0.24f, 1.0f};
const glm::vec4 controlColor{0.0f, 0.0f, 0.0f, 0.6f};
const glm::vec4 stripColor{0.12f, 0.12f, 0.18f, 0.92f};

}  // namespace

OverlayParts BuildCover(engine::SceneObject& canvas, const std::string& name, const std::string& title,
                        const std::string& body, const std::string& closeText) {
    OverlayParts parts;
    engine::SceneObject& root = MakeRect(canvas, name, stretch);
    AddImage(root, coverColor);
    parts.root = &root;
    AddText(root, "Title", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -200.0f}, {0.0f, 100.0f}}, title,
            72);

    engine::SceneObject& content =
        MakeRect(root, "Body", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 1100.0f}});
    AddImage(content, panelColor);
    // The button sits on the central panel and not on the root, so the dark area around it carries
    // no click handler.
    parts.body = &content.Add<engine::Button>();
    AddText(content, "Text", stretch, body, 48);

    // Countdown and close control share the top-right anchor. The 180-wide countdown ends 40 units
    // from the edge and so starts at -220; the close control ends at -240, leaving a gap of 20.
    parts.label =
        &AddText(root, "Countdown",
                 {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -80.0f}, {180.0f, 96.0f}}, "", 44);

    engine::SceneObject& close = MakeRect(
        root, "CloseBtn", {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-240.0f, -80.0f}, {180.0f, 96.0f}});
    AddImage(close, controlColor);
    parts.close = &close.Add<engine::Button>();
    AddText(close, "Text", stretch, closeText, 44);
    return parts;
}

OverlayParts BuildStrip(engine::SceneObject& canvas, const std::string& name, const glm::vec2& topLeft,
                        const engine::ScreenSize& screen) {
    OverlayParts parts;
    const engine::RectTransform* canvasRect = canvas.Get<engine::RectTransform>();
    // At least one pixel each way, so a screen size of zero cannot lead to a division by zero
    // below.
    const glm::vec2 screenPixels(std::max(screen.width, 1), std::max(screen.height, 1));
    const glm::vec2 unitsPerPixel =
        canvasRect != nullptr ? canvasRect->Size() / screenPixels : glm::vec2(1.0f);
    const glm::vec2 clamped = glm::clamp(topLeft, glm::vec2(0.0f), screenPixels);
    // Placed from the top-left corner, with y negated because layout counts upwards. On a
    // 1080x1920 screen with a 540x960 canvas a pixel is 0.5 units, so a corner at {0, 1720} gives
    // position {0, -860} and size {540, 100}.
    engine::SceneObject& root = MakeRect(canvas, name,
                                         {{0.0f, 1.0f},
                                          {0.0f, 1.0f},
                                          {0.0f, 1.0f},
                                          glm::vec2(clamped.x, -clamped.y) * unitsPerPixel,
                                          (screenPixels - clamped) * unitsPerPixel});
    AddImage(root, stripColor);
    parts.root = &root;
    parts.body = &root.Add<engine::Button>();
    parts.label = &AddText(root, "Creative", stretch, "", 40);

    engine::SceneObject& close = MakeRect(
        root, "CloseBtn", {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f}, {72.0f, 72.0f}});
    AddImage(close, controlColor);
    parts.close = &close.Add<engine::Button>();
    AddText(close, "Text", stretch, "×", 40);
    return parts;
}

}  // namespace sdk::ads
