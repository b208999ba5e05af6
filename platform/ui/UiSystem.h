#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace dh {

class World;

// Plugs the UI into the frame: pointer and key events of the frame go to the EventSystem
// in the Input phase, and the canvases are queued for drawing in the Framework phase,
// ahead of the display's draw. Install after the input layer's hook (Display::Open or
// Input::Install), so the frame's events have been read.
class UiSystem {
public:
    static void Install(World& world);
    // Press, drag and release go to the pointer events; Backspace, Return and Escape
    // edit the focused input field, and Escape with no field being edited is the back key.
    // Arrows, Tab and Return (the pad's d-pad and A) move and press the focus.
    static void Deliver(const std::vector<InputEvent>& events);
    static void Reset();
};

}  // namespace dh
