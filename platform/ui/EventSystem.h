#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/ui/PointerEventData.h"

namespace dh {

// Keys that edit the focused input field.
enum class TextEditKey { Backspace, Submit, Cancel };

// Turns pointer presses, moves and releases into UI events. Each goes to the topmost
// raycast target under the pointer (canvases by sortingOrder, then hierarchy order, later
// on top), skipping inactive and disabled objects, branches whose canvas groups do not
// block raycasts and points clipped away by a RectMask2D, and then up to the first
// handler. A click is a release over the object that took the press; a drag begins once
// the pointer moves dragThreshold pixels (and cancels the click of a different object).
// Screen positions are pixels with the origin at the lower left.
class EventSystem {
public:
    static void PointerDown(int pointerId, Vector2 screenPosition);
    static void PointerMove(int pointerId, Vector2 screenPosition);
    static void PointerUp(int pointerId, Vector2 screenPosition);
    static void Scroll(Vector2 screenPosition, Vector2 delta);
    // Text typed on the keyboard, UTF-8, for the focused input field.
    static void TextInput(const std::string& typed);
    // True when a focused input field took the key.
    static bool EditKey(TextEditKey key);

    // Raycast targets under the point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPosition);
    static GameObject* RaycastTop(Vector2 screenPosition);
    static bool IsPointerOverUi(Vector2 screenPosition) { return RaycastTop(screenPosition) != nullptr; }
    static bool IsPointerDown(int pointerId) { return Pointers().count(pointerId) != 0; }
    // True when a press at the centre of the object's rectangle would land on it or a child
    // of it: it is on screen and nothing drawn above covers its middle.
    static bool IsReachable(const GameObject& object);
    // The object a press on `hit` works: the nearest with a live click handler, or a live
    // control (a slider takes presses without clicks); null when none.
    static GameObject* PressTargetOf(GameObject* hit);

    // The last control pressed (or focused by code); changing it deselects the old one.
    static GameObject* CurrentSelected() { return SelectedRef().Get(); }
    static void SetSelected(GameObject* object);

    static float& DragThreshold();

private:
    static std::map<int, PointerEventData>& Pointers();
    static Ref<GameObject>& SelectedRef();
};

}  // namespace dh
