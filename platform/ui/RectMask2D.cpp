/*
 * Walks from an object up to the root, narrowing the clip at each enabled mask.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace dh {

bool RectMask2D::ClipRectOf(const GameObject& object, Rect& clip) {
    bool clipped = false;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const RectMask2D* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->IsEnabled()) continue;
        const Rect r = RectTransform::CanvasRectOf(*o);
        if (!clipped) {
            clip = r;
            clipped = true;
            continue;
        }
        const Vector2 lo{std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin())};
        // Keeps `hi` from falling below `lo`: masks spanning 0 to 10 and 20 to 30 give lo 20 and
        // hi 20, a width of zero rather than -10.
        const Vector2 hi{std::max(lo.x, std::min(clip.xMax(), r.xMax())),
                         std::max(lo.y, std::min(clip.yMax(), r.yMax()))};
        clip = Rect::MinMax(lo, hi);
    }
    return clipped;
}

}  // namespace dh
