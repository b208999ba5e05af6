/*
 * Lets one press through at a time: `eventDataDown` blocks further presses until the release, and
 * `eventDataUp` blocks further releases until the next press.
 */
#include "player/TouchButton.h"

namespace dh {

void TouchButton::Reflect(TypeBuilder<TouchButton>& t) {
    t.Field("pointerDown", &TouchButton::pointerDown)
        .Field("pointerUp", &TouchButton::pointerUp)
        .Field("beginDrag", &TouchButton::beginDrag)
        .Field("drag", &TouchButton::drag)
        .Field("endDrag", &TouchButton::endDrag);
}

void TouchButton::OnPointerDown(PointerEventData& eventData) {
    if (eventDataDown) return;
    eventDataDown = eventData;
    pointerDown.Invoke(eventData);
    eventDataUp.reset();
}

void TouchButton::OnPointerUp(PointerEventData& eventData) {
    if (eventDataUp) return;
    eventDataDown.reset();
    eventDataUp = eventData;
    pointerUp.Invoke(eventData);
}

void TouchButton::OnDisable() {
    EndRunningDrag();
    if (eventDataDown) {
        // Copied because OnPointerUp clears `eventDataDown` before it last reads its argument.
        PointerEventData data = *eventDataDown;
        OnPointerUp(data);
    }
}

}  // namespace dh
