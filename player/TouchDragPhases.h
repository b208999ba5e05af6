#pragma once

#include <optional>

#include "platform/ui/PointerHandlers.h"
#include "player/TouchButtonEvent.h"

namespace dh {

// The drag start, drag and drag end of one pointer at a time, shared by the touch areas
// that follow drags.
class TouchDragPhases : public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::optional<PointerEventData> eventDataBeginDrag;
    std::optional<PointerEventData> eventDataDrag;
    std::optional<PointerEventData> eventDataEndDrag;
    TouchButtonEvent beginDrag;
    TouchButtonEvent drag;
    TouchButtonEvent endDrag;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    // Ends a running drag through the same steps as a real drag end.
    void EndRunningDrag();
};

}  // namespace dh
