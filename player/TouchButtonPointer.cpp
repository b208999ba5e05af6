/*
 * Passes on one press and one release in turn, using the two stored events as latches, first to
 * the scene events and then to the single code listener.
 */
#include "player/TouchButtonPointer.h"

namespace dh {

void TouchButtonPointer::Reflect(TypeBuilder<TouchButtonPointer>& t) {
    t.Field("pointerDown", &TouchButtonPointer::pointerDown)
        .Field("pointerUp", &TouchButtonPointer::pointerUp)
        .Field("pointerUpOnDisable", &TouchButtonPointer::pointerUpOnDisable);
}

void TouchButtonPointer::OnPointerDown(PointerEventData& eventData) {
    if (eventDataDown) return;
    eventDataDown = eventData;
    pointerDown.Invoke(eventData);
    eventDataUp.reset();
    if (listenerPointerDown) listenerPointerDown(*this);
}

void TouchButtonPointer::OnPointerUp(PointerEventData& eventData) {
    if (eventDataUp) return;
    // Cleared before the callbacks run, so IsHeld is already false inside them.
    eventDataDown.reset();
    eventDataUp = eventData;
    pointerUp.Invoke(eventData);
    if (listenerPointerUp) listenerPointerUp(*this);
}

void TouchButtonPointer::OnDisable() {
    if (pointerUpOnDisable && eventDataDown) {
        // A copy, since OnPointerUp resets the stored press while still using its argument.
        PointerEventData data = *eventDataDown;
        OnPointerUp(data);
    }
}

}  // namespace dh
