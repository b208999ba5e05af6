#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/PointerHandlers.h"
#include "player/TouchDragPhases.h"

namespace dh {

// An on-screen area that reports press, release and drag of one pointer at a time, and
// lets go of them when it is hidden.
class TouchButton final : public Behaviour,
                          public TouchDragPhases,
                          public IPointerDownHandler,
                          public IPointerUpHandler {
public:
    std::optional<PointerEventData> eventDataDown;
    std::optional<PointerEventData> eventDataUp;
    TouchButtonEvent pointerDown;
    TouchButtonEvent pointerUp;

    static void Reflect(TypeBuilder<TouchButton>& t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
};

}  // namespace dh
