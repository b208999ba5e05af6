/*
 * Opens the three drag events to scene data; the drag handling itself is inherited from
 * TouchDragPhases.
 */
#include "player/TouchButtonDrag.h"

namespace dh {

void TouchButtonDrag::Reflect(TypeBuilder<TouchButtonDrag>& t) {
    t.Field("beginDrag", &TouchButtonDrag::beginDrag)
        .Field("drag", &TouchButtonDrag::drag)
        .Field("endDrag", &TouchButtonDrag::endDrag);
}

}  // namespace dh
