// A value in a range, set by code or by pressing and dragging along the rectangle (left is the minimum).
// Listeners hear of a change only when the value really changes.
#pragma once

#include <string_view>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Slider final : public Component, public PointerReceiver {
public:
    static constexpr std::string_view typeName = "Slider";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    bool interactable = true;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    [[nodiscard]] float MinValue() const { return minValue; }
    [[nodiscard]] float MaxValue() const { return maxValue; }
    // Re-clamps the value into the new range (raising the event when that changes it).
    void SetRange(float min, float max);
    [[nodiscard]] float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    [[nodiscard]] float NormalizedValue() const;

    [[nodiscard]] bool Receives(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

private:
    [[nodiscard]] float Clamped(float wanted) const;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

}  // namespace engine
