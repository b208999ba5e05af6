/*
 * Lists the trigger sprite and its callbacks as named data fields.
 */
#include "animation/EventFrame.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void EventFrame::Reflect(RecordFields<EventFrame>& f) {
    f.Field("frame", &EventFrame::frame).Field("show", &EventFrame::show);
}

}  // namespace dh
