#pragma once

#include <functional>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/PointerHandlers.h"
#include "player/TouchButtonEvent.h"

namespace dh {

// A hold button: press and release of one pointer at a time, reported to scene events
// and to one code listener each.
class TouchButtonPointer final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    using ListenerMethod = std::function<void(TouchButtonPointer&)>;

    std::optional<PointerEventData> eventDataDown;
    std::optional<PointerEventData> eventDataUp;
    TouchButtonEvent pointerDown;
    TouchButtonEvent pointerUp;
    // A held press is released when the button is hidden.
    bool pointerUpOnDisable = true;

    static void Reflect(TypeBuilder<TouchButtonPointer>& t);

    void SetListenerPointerDown(ListenerMethod listener) { listenerPointerDown = std::move(listener); }
    void SetListenerPointerUp(ListenerMethod listener) { listenerPointerUp = std::move(listener); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    bool IsHeld() const { return eventDataDown.has_value(); }

protected:
    void OnDisable() override;

private:
    ListenerMethod listenerPointerDown;
    ListenerMethod listenerPointerUp;
};

}  // namespace dh
