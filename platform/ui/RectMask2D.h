#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Rect.h"

namespace dh {

class GameObject;

// Clips everything below its object to its rectangle, for drawing and for the pointer.
class RectMask2D final : public Behaviour {
public:
    // The intersection of the enabled masks above `object` (its own included), in canvas
    // units; false when nothing clips it.
    static bool ClipRectOf(const GameObject& object, Rect& clip);
};

}  // namespace dh
