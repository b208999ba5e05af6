#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

// One pointer's state as the event system tracks it between press and release. Positions
// are screen pixels, origin at the lower left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    // The topmost raycast target under the pointer when the event was made.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press (its down or click handler), and the one the raycast hit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // The event system's selected object (the last pressed control).
    Ref<GameObject> selectedObject;
    bool dragging = false;
    bool eligibleForClick = false;
    // Cleared by a drag handler that follows the pointer from the first movement.
    bool useDragThreshold = true;
    // Set by a handler that wants the event to stop.
    bool used = false;
};

}  // namespace dh
