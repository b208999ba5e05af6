#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace dh {

// Key is a key going down, KeyUp the same key coming up. Hover is the mouse moving with
// no button held; Wheel carries the wheel's steps in position.y (positive away from the user).
// Axis is a pad's stick moving: `key` names it, position.x is its new value from -1 to 1
// (right and up positive).
enum class InputEventKind { Press, Release, Drag, Key, KeyUp, Hover, Wheel, Axis };

// One pointer or key event. Positions are screen pixels with (0, 0) at the lower left
// corner. The mouse is pointer 0; touches are 1, 2, ... in the order fingers went down.
// `key` names the key ("Escape" is also the platform's back button; a pad's buttons are
// "Pad A", "Pad Start", "Pad Up" ...).
struct InputEvent {
    InputEventKind kind = InputEventKind::Press;
    int id = 0;
    Vector2 position{};
    std::string key;

    bool operator==(const InputEvent&) const = default;
};

const char* InputEventKindName(InputEventKind kind);

}  // namespace dh
