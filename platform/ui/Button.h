#pragma once

#include "platform/core/CallbackList.h"
#include "platform/ui/Selectable.h"

namespace dh {

// Fires onClick when a press that started on it is released over it.
class Button final : public Selectable, public IPointerClickHandler {
public:
    CallbackList<> onClick;

    static void Reflect(TypeBuilder<Button>& t);

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code; ignored while the button is not usable.
    void Press();
};

}  // namespace dh
