/*
 * Keeps the target graphic's tint in step with the control's state. Pointer and enable events
 * refresh it at once; LateUpdate works it out again, so a change in a canvas group needs no
 * notification.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/CanvasGroup.h"

namespace dh {

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    // A press still held here would otherwise show again when the control is next enabled.
    pressed = false;
    UpdateTint();
}

void Selectable::LateUpdate() { UpdateTint(); }

void Selectable::OnPointerDown(PointerEventData&) {
    pressed = IsInteractable();
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // Disabled wins over pressed: a control switched off while held shows the disabled colour.
    Color c = !IsInteractable() ? colors.disabledColor : pressed ? colors.pressedColor : colors.normalColor;
    const float m = colors.colorMultiplier;
    // The multiplier applies to alpha too: 0.5 with a multiplier of 2 becomes 1.
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace dh
