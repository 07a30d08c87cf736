/*
 * Sends each pointer event to the callback field for its kind. Panel code obtains the listener
 * through Get and fills in the fields it needs; an event whose field is empty is received but has
 * no effect.
 */
#include "src/ui/framework/EventTriggerListener.h"

namespace lumatrek {

EventTriggerListener* EventTriggerListener::Get(engine::SceneObject* obj) {
    if (obj == nullptr) return nullptr;
    // Reusing the listener keeps the callbacks already set on it, so several callers can each fill
    // in different fields of the same one.
    if (EventTriggerListener* existing = obj->Get<EventTriggerListener>()) return existing;
    return &obj->Add<EventTriggerListener>();
}

void EventTriggerListener::OnPointerEvent(engine::PointerEventKind kind,
                                          const engine::PointerEventData& data) {
    // Copies: a callback may replace its own field.
    PointerEvent callBack;
    switch (kind) {
        case engine::PointerEventKind::Down:
            callBack = OnEventPointerDown;
            break;
        case engine::PointerEventKind::Click:
            callBack = OnEventPointClick;
            break;
        case engine::PointerEventKind::BeginDrag:
            callBack = OnEventBeginDrag;
            break;
        case engine::PointerEventKind::Drag:
            callBack = OnEventDrag;
            break;
        case engine::PointerEventKind::EndDrag:
            callBack = OnEventEndDrag;
            break;
    }
    if (callBack) callBack(data);
}

}  // namespace lumatrek
