#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "player/TouchDragPhases.h"

namespace dh {

// An area that reports only the drags of one pointer at a time.
class TouchButtonDrag final : public Behaviour, public TouchDragPhases {
public:
    static void Reflect(TypeBuilder<TouchButtonDrag>& t);

protected:
    void OnDisable() override { EndRunningDrag(); }
};

}  // namespace dh
