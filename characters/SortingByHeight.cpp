/*
 * Reads all heights before ranking, so each group is compared with the same set.
 */
#include "characters/SortingByHeight.h"

#include "platform/core/Transform.h"
#include "platform/render/SortingGroup.h"

namespace dh {

void SortingByHeight::Apply() {
    SortingGroup::InWorld(groups);
    heights.resize(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) heights[i] = groups[i]->GetTransform().Position().y;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        int higher = 0;
        for (const float y : heights)
            if (y > heights[i]) ++higher;
        // Heights 3, 1 and 1 give orders 1, 3 and 3; equal heights share an order.
        groups[i]->sortingOrder = 1 + higher;
    }
    groups.clear();
}

}  // namespace dh
