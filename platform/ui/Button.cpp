/*
 * Turns a pointer click or a Press call into onClick, with one shared check that the button is
 * enabled and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void Button::Reflect(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace dh
