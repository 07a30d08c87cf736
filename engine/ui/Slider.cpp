/*
 * Turns a press or drag along the owner's rectangle, or a number set by code, into a value held
 * between two limits. Both ways end in SetValue, which passes the number through Clamped and
 * raises the event only if the result differs from the stored value. Loading uses the silent
 * setter, so it raises no event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasLayout.h"

namespace engine {

float Slider::Clamped(float wanted) const {
    // std::clamp needs the lower bound first, so the limits are sorted; a range may then run from
    // 10 down to 0.
    const float clamped = std::clamp(wanted, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetValue(float wanted) {
    const float next = Clamped(wanted);
    if (next == value) return;
    value = next;
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    value = Clamped(wanted);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

bool Slider::Receives(PointerEventKind kind) const {
    return kind != PointerEventKind::Click;
}

void Slider::OnPointerEvent(PointerEventKind kind, const PointerEventData& data) {
    if (!interactable || (kind != PointerEventKind::Down && kind != PointerEventKind::Drag)) return;
    const RectTransform* rect = Owner().Get<RectTransform>();
    if (rect == nullptr) return;
    const std::optional<glm::vec2> local =
        ScreenToLocal(*rect, data.position, Engine::Current().App().Screen());
    if (!local) return;
    const engine::Rect area = rect->LocalRect();
    // On a rectangle from -50 to 50, a press at -25 gives 0.25, or 7.5 in a range from 10 to 0.
    // Without width the fraction is 0.
    const float fraction = area.Size().x > 0.0f ? (local->x - area.min.x) / area.Size().x : 0.0f;
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Load(const nlohmann::json& properties) {
    interactable = properties.value("interactable", interactable);
    wholeNumbers = properties.value("wholeNumbers", wholeNumbers);
    minValue = properties.value("minValue", minValue);
    maxValue = properties.value("maxValue", maxValue);
    // Comes last because it clamps against the limits just read: with 0 to 1 still in place, a
    // stored 50 would become 1.
    SetValueWithoutNotify(properties.value("value", value));
}

void Slider::Describe(nlohmann::json& summary) const {
    summary["minValue"] = minValue;
    summary["maxValue"] = maxValue;
    summary["value"] = value;
    summary["interactable"] = interactable;
}

}  // namespace engine
