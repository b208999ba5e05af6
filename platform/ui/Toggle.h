#pragma once

#include "platform/core/CallbackList.h"
#include "platform/ui/Selectable.h"

namespace dh {

// An on/off switch: a click flips it; `graphic` (the check mark) shows while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    CallbackList<bool> onValueChanged;

    static void Reflect(TypeBuilder<Toggle>& t);

    bool IsOn() const { return isOn; }
    // Fires onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ShowState();

    bool isOn = true;
};

}  // namespace dh
