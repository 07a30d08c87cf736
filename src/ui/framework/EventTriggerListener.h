// Lets panel code react to presses, clicks and drags on objects that are not buttons, through simple
// callbacks. It claims every pointer event on its object, whether a callback is set or not, the way a touch
// area would.
#pragma once

#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerEvent.h"
#include "src/core/Delegate.h"

namespace lumatrek {

class EventTriggerListener final : public engine::Component, public engine::PointerReceiver {
public:
    static constexpr std::string_view typeName = "EventTriggerListener";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    using PointerEvent = Delegate<const engine::PointerEventData&>;

    PointerEvent OnEventDrag;
    PointerEvent OnEventBeginDrag;
    PointerEvent OnEventEndDrag;
    PointerEvent OnEventPointerDown;
    PointerEvent OnEventPointClick;

    // The object's listener, added first when it has none.
    static EventTriggerListener* Get(engine::SceneObject* obj);

    [[nodiscard]] bool Receives(engine::PointerEventKind /*kind*/) const override { return true; }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;
};

}  // namespace lumatrek
