#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Sorts every renderer below it as one unit: the group takes a place in the world's
// order by its own layer and order, and its renderers sort among themselves inside it.
class SortingGroup : public Behaviour {
public:
    SortingGroup();
    ~SortingGroup() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void Reflect(TypeBuilder<SortingGroup>& t);

    // The groups on objects active in the loaded and kept scenes (those that
    // FindObjectsOfType<SortingGroup>() finds), in no set order, into `out`; read from
    // the groups that exist rather than by walking the world.
    static void InWorld(std::vector<SortingGroup*>& out);
    // Every group that exists, templates and objects being destroyed included, in no set order.
    static const std::vector<SortingGroup*>& Existing();
};

}  // namespace dh
