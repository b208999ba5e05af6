/*
 * Tracks one drag through three stored events: a start is ignored while one is stored, and an end
 * is ignored once one is stored.
 */
#include "player/TouchDragPhases.h"

namespace dh {

void TouchDragPhases::OnBeginDrag(PointerEventData& eventData) {
    if (eventDataBeginDrag) return;
    eventDataBeginDrag = eventData;
    eventDataDrag = eventData;
    eventDataEndDrag.reset();
    beginDrag.Invoke(eventData);
}

void TouchDragPhases::OnDrag(PointerEventData& eventData) {
    // A drag can arrive without a start; clearing the old end lets its own end be reported.
    if (!eventDataDrag) {
        eventDataBeginDrag.reset();
        eventDataEndDrag.reset();
    }
    // The stored drag follows the pointer, as the engine's shared event record does.
    eventDataDrag = eventData;
    drag.Invoke(*eventDataDrag);
}

void TouchDragPhases::OnEndDrag(PointerEventData& eventData) {
    if (eventDataEndDrag) return;
    eventDataBeginDrag.reset();
    eventDataDrag.reset();
    eventDataEndDrag = eventData;
    endDrag.Invoke(eventData);
}

void TouchDragPhases::EndRunningDrag() {
    if (!eventDataDrag) return;
    // Copied because OnEndDrag resets `eventDataDrag` before reading its argument.
    PointerEventData data = *eventDataDrag;
    OnEndDrag(data);
}

}  // namespace dh
