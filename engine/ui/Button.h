// A clickable control: click listeners, and whether it takes clicks at all. The pointer hits the
// graphics on or below it; clicks that land there reach the button.
#pragma once

#include <string_view>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Button final : public Component, public PointerReceiver {
public:
    static constexpr std::string_view typeName = "Button";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    bool interactable = true;
    Event<> onClick;

    // What a pointer click does: the listeners run when the button is interactable and active.
    void Click();

    [[nodiscard]] bool Receives(PointerEventKind kind) const override {
        return kind == PointerEventKind::Click;
    }
    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;
};

}  // namespace engine
