#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Dropdown;
class Toggle;

// The window's options: fullscreen (the same switch as F11 and Alt+Enter, so the toggle
// follows the window) and the frame cap, whose choices are frames a second ("0" for no
// cap) kept in the save as "frameCap". On the menu's always active object, like the other
// options, so the stored cap holds from the menu's first frame.
class WindowOptions final : public Behaviour {
public:
    Ref<Toggle> fullscreen;
    Ref<Dropdown> frameCap;

    static void Reflect(TypeBuilder<WindowOptions>& t);

    // The chosen cap in frames a second; FramePacer's default when the choice is not a number.
    int ChosenCap() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ApplyCap();
};

}  // namespace dh
