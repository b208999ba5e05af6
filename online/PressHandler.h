#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/PointerHandlers.h"

namespace dh {

// Runs its listeners the moment the pointer goes down on its object, whether or not a
// button there is usable: the list tabs switch on press, also while they are greyed out.
class PressHandler : public Behaviour, public IPointerDownHandler {
public:
    CallbackList<> onPress;

    static void Reflect(TypeBuilder<PressHandler>& t);

    void OnPointerDown(PointerEventData&) override { onPress.Invoke(); }
};

}  // namespace dh
