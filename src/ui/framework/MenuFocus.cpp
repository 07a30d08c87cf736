/*
 * Moves a focus among the on-screen buttons by direction and marks the focused one with a ring.
 * Move gathers the buttons a touch could reach, picks the cheapest in the pressed direction and
 * hands it to Focus, which stores it and has Follow place the ring. Follow can be run again when
 * the layout changes, and clears the focus once its button is out of reach; Press makes the same
 * check before it clicks.
 */
#include "src/ui/framework/MenuFocus.h"

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/CanvasLayout.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"

namespace lumatrek {

namespace {

// Sideways distance counts this much more than distance along the direction pressed, so the focus moves
// to the button in line rather than a nearer one off to the side.
constexpr float sidewaysWeight = 2.0f;

// The button's centre on the screen when a touch there would reach it.
std::optional<glm::vec2> ReachableCentre(const engine::Button& button) {
    const engine::SceneObject& owner = button.Owner();
    if (!owner.ActiveInTree() || !button.IsEnabled() || !button.interactable) return std::nullopt;
    const engine::RectTransform* rect = owner.Get<engine::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    engine::Engine& engine = engine::Engine::Current();
    const std::optional<engine::Rect> screen = engine::ScreenRect(*rect, engine.App().Screen());
    if (!screen) return std::nullopt;
    const glm::vec2 centre = screen->Center();
    // Rules out buttons covered by something else: the topmost hit has to be the button itself or
    // an object inside it, such as a label.
    const engine::SceneObject* hit = engine.Pointer().HitTest(centre);
    if (hit == nullptr || (hit != &owner && !hit->GetTransform().IsDescendantOf(owner.GetTransform())))
        return std::nullopt;
    return centre;
}

// Holds a raw pointer, so it is meant for a single Move, which collects the list afresh.
struct Reachable {
    engine::Button* button;
    glm::vec2 centre;
};

std::vector<Reachable> ReachableButtons() {
    std::vector<Reachable> found;
    for (const engine::SceneObject* layer :
         {Common::FirstLayerObj(), Common::SecondLayerObj(), Common::ThirdLayerObj()}) {
        if (layer == nullptr) continue;
        for (engine::Button* button : layer->GetAllInTree<engine::Button>()) {
            if (const std::optional<glm::vec2> centre = ReachableCentre(*button))
                found.push_back({button, *centre});
        }
    }
    return found;
}

}  // namespace

void MenuFocus::Move(const glm::vec2& direction) {
    const std::vector<Reachable> buttons = ReachableButtons();
    // Without a focused button, or when it can no longer be reached, there is no starting point
    // and the loop picks the first button in reading order instead.
    const std::optional<glm::vec2> from = focused ? ReachableCentre(*focused.Get()) : std::nullopt;
    const Reachable* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const Reachable& candidate : buttons) {
        if (!from) {
            // Reading order: the topmost row first, then from the left.
            if (best == nullptr ||
                std::tie(candidate.centre.y, candidate.centre.x) < std::tie(best->centre.y, best->centre.x))
                best = &candidate;
            continue;
        }
        const glm::vec2 offset = candidate.centre - *from;
        const float along = glm::dot(offset, direction);
        // Drops buttons behind or level with the start, and the focused button itself, whose
        // offset is 0.
        if (along < 1.0f) continue;
        // The cross product is the sideways distance when the direction has length 1. Pressing
        // right, (1, 0), a button at offset (100, 0) costs 100 and one at (50, 40) costs 50 + 2 *
        // 40 = 130, so the first wins although it is farther away.
        const float cost =
            along + sidewaysWeight * std::fabs(offset.x * direction.y - offset.y * direction.x);
        if (cost < bestCost) {
            bestCost = cost;
            best = &candidate;
        }
    }
    // With no button that way, the focus and its ring stay where they are.
    if (best != nullptr) Focus(*best->button);
}

bool MenuFocus::Press() {
    engine::Button* button = focused.Get();
    if (button == nullptr || !ReachableCentre(*button)) return false;
    button->Click();
    return true;
}

void MenuFocus::Focus(engine::Button& button) {
    focused = &button;
    Follow();
}

void MenuFocus::Follow() {
    engine::Button* button = focused.Get();
    if (button == nullptr || !ReachableCentre(*button)) {
        Clear();
        return;
    }
    engine::SceneObject* layer = Common::ThirdLayerObj();
    if (layer == nullptr) return;
    // Made on first need, then moved from button to button until Clear destroys it.
    if (!ring) ring = GameTools::ResourceLoadRect(RingPath, layer);
    engine::RectTransform* ringRect = ring ? ring->Get<engine::RectTransform>() : nullptr;
    const engine::RectTransform* layerRect = layer->Get<engine::RectTransform>();
    if (ringRect == nullptr || layerRect == nullptr) return;
    const engine::ScreenSize screen = engine::Engine::Current().App().Screen();
    const std::optional<engine::Rect> area = engine::ScreenRect(*layerRect, screen);
    const std::optional<engine::Rect> target =
        engine::ScreenRect(*button->Owner().Get<engine::RectTransform>(), screen);
    // A layer without width or height would mean dividing by zero below.
    if (!area || !target || area->Size().x <= 0.0f || area->Size().y <= 0.0f) return;
    // Anchored to the button's place as shares of the layer (whose y runs upwards), the ring keeps its own
    // margin round it; drawn last, it lies over every panel.
    const glm::vec2 low = (glm::vec2(target->min.x, target->max.y) - area->min) / area->Size();
    const glm::vec2 high = (glm::vec2(target->max.x, target->min.y) - area->min) / area->Size();
    // Turns y over: in a layer 1000 high starting at 0, a button from y 200 to 300 gives low.y 0.3
    // and high.y 0.2, so the anchors run from 0.7 up to 0.8.
    ringRect->SetAnchors({low.x, 1.0f - low.y}, {high.x, 1.0f - high.y});
    ringRect->SetPivot({0.5f, 0.5f});
    ringRect->SetAnchoredPosition({0.0f, 0.0f});
    ring->GetTransform().MoveToLast();
}

void MenuFocus::Clear() {
    focused.Reset();
    if (engine::SceneObject* shown = ring.Get()) engine::Engine::Current().GetScene().DestroyNow(*shown);
    ring.Reset();
}

}  // namespace lumatrek
