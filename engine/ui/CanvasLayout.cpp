/*
 * Converts between screen pixels, canvas units and world space, and keeps canvases sized to the
 * screen. FitCanvas works out the size a canvas needs and hands it to ResizeRect, which records
 * the old layout of the subtree before changing anything. The conversions go through a fraction of
 * the canvas rectangle, so they rely on that rectangle covering the whole screen.
 */
#include "engine/ui/CanvasLayout.h"

#include <algorithm>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {

// A rectangle to re-seat, with its parent's rectangle as it was before the resize.
struct Seat {
    RectTransform* rect;
    Rect oldParentRect;
};

void CollectSeats(Transform& parent, const Rect& parentRect, std::vector<Seat>& seats) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Transform& child = parent.ChildAt(i);
        RectTransform* rect = child.Owner().Get<RectTransform>();
        // A child without a RectTransform ends the descent, so rectangles below it are not
        // re-seated.
        if (rect == nullptr) continue;
        seats.push_back({rect, parentRect});
        // The child's own old rectangle is derived from its parent's old one and becomes the
        // reference for the next level down.
        CollectSeats(child, rect->RectIn(parentRect), seats);
    }
}

}  // namespace

SceneObject* CanvasOf(const SceneObject& object) {
    for (const Transform* each = &object.GetTransform(); each != nullptr; each = each->Parent()) {
        if (each->Owner().Get<CanvasScaler>() != nullptr) return &each->Owner();
    }
    return nullptr;
}

void ResizeRect(RectTransform& rect, const glm::vec2& sizeOffset) {
    // Leaving early on an unchanged offset spares the walk over the subtree, which matters because
    // canvases are fitted again every late frame.
    if (rect.SizeOffset() == sizeOffset) return;
    // Old rectangles first: each child's anchoring is read against its parent's rectangle before the change.
    std::vector<Seat> seats;
    CollectSeats(rect.OwnerTransform(), rect.LocalRect(), seats);
    rect.SetSizeOffset(sizeOffset);
    // Parents precede their children in the list, so a rectangle is re-seated only after its
    // parent has been.
    for (const Seat& seat : seats) seat.rect->ApplyParentResize(seat.oldParentRect);
}

void FitCanvas(SceneObject& canvas, const ScreenSize& screen) {
    RectTransform* rect = canvas.Get<RectTransform>();
    const CanvasScaler* scaler = canvas.Get<CanvasScaler>();
    if (rect == nullptr || scaler == nullptr || screen.width <= 0 || screen.height <= 0) return;
    const float scale =
        scaler->ScaleFactor(static_cast<float>(screen.width), static_cast<float>(screen.height));
    const glm::vec2 wanted = glm::vec2(screen.width, screen.height) / scale;
    // Only the size offset is ours to change; the part the anchors stretch stays.
    const glm::vec2 stretched = rect->Size() - rect->SizeOffset();
    // For example, a width of 500 with an offset of 200 has 300 from its anchors; to reach 800 the
    // offset becomes 500.
    ResizeRect(*rect, wanted - stretched);
}

glm::vec3 ScreenToWorld(const SceneObject& canvas, const glm::vec2& screen, const ScreenSize& size) {
    const RectTransform* rect = canvas.Get<RectTransform>();
    // A canvas without a rectangle is treated as a unit square.
    const Rect area = rect != nullptr ? rect->LocalRect() : Rect{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // Screen y grows downwards and canvas y upwards, hence the flip: y 50 on a screen 200 high
    // gives 0.75. The lower limit of 1 prevents a division by zero.
    const glm::vec2 fraction{screen.x / static_cast<float>(std::max(size.width, 1)),
                             1.0f - screen.y / static_cast<float>(std::max(size.height, 1))};
    const glm::vec2 local = area.min + area.Size() * fraction;
    return canvas.GetTransform().PointToWorld({local.x, local.y, 0.0f});
}

std::optional<glm::vec2> ScreenToLocal(const RectTransform& rect, const glm::vec2& screen,
                                       const ScreenSize& size) {
    const SceneObject* canvas = CanvasOf(rect.Owner());
    if (canvas == nullptr) return std::nullopt;
    return glm::vec2(rect.OwnerTransform().PointToLocal(ScreenToWorld(*canvas, screen, size)));
}

std::optional<Rect> ScreenRect(const RectTransform& rect, const ScreenSize& size) {
    const SceneObject* canvas = CanvasOf(rect.Owner());
    const RectTransform* canvasRect = canvas != nullptr ? canvas->Get<RectTransform>() : nullptr;
    if (canvasRect == nullptr) return std::nullopt;
    const Rect area = canvasRect->LocalRect();
    const glm::mat4 toCanvas = canvas->GetTransform().WorldToLocal();
    // Starts inside out so that the first corner sets both limits. A rotated rectangle yields the
    // upright box around its corners.
    Rect screen{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const glm::vec3& corner : rect.WorldCorners()) {
        const glm::vec2 local(toCanvas * glm::vec4(corner, 1.0f));
        // The small minimum keeps a canvas of zero size from dividing by zero.
        const glm::vec2 fraction = (local - area.min) / glm::max(area.Size(), glm::vec2(1e-6f));
        const glm::vec2 pixel{fraction.x * static_cast<float>(size.width),
                              (1.0f - fraction.y) * static_cast<float>(size.height)};
        screen.min = glm::min(screen.min, pixel);
        screen.max = glm::max(screen.max, pixel);
    }
    return screen;
}

}  // namespace engine
