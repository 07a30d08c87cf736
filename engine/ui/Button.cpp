/*
 * Turns pointer clicks into listener calls. Pointer events and direct callers both go through
 * Click, so the interactable and active checks hold for either.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

namespace engine {

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerEvent(PointerEventKind kind, const PointerEventData& /*data*/) {
    if (kind == PointerEventKind::Click) Click();
}

void Button::Load(const nlohmann::json& properties) {
    // An absent key keeps the current value.
    interactable = properties.value("interactable", interactable);
}

void Button::Describe(nlohmann::json& summary) const {
    summary["interactable"] = interactable;
    summary["listeners"] = onClick.ListenerCount();
}

}  // namespace engine
