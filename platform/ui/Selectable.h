#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace dh {

// Base of the controls: the interactable switch and the colour tint of the target
// graphic while normal, pressed or disabled. A control is usable when it is live,
// interactable, and no canvas group above it forbids interaction.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    static void Reflect(TypeBuilder<Selectable>& t);

    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Tint changes from code setting `interactable` show from the next frame.
    void LateUpdate() override;
    void UpdateTint();

private:
    bool pressed = false;
};

}  // namespace dh
