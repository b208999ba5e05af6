#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Sorts every renderer below it as one unit: the group takes a place in the world's
// order by its own layer and order, and its renderers sort among themselves inside it.
class SortingGroup : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void Reflect(TypeBuilder<SortingGroup>& t);
};

}  // namespace dh
