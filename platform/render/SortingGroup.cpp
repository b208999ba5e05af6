#include "platform/render/SortingGroup.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void SortingGroup::Reflect(TypeBuilder<SortingGroup>& t) {
    t.Field("sortingLayerName", &SortingGroup::sortingLayerName).Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace dh
