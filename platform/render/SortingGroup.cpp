/*
 * Keeps one static list that groups join on construction and leave on destruction, so InWorld()
 * can filter it instead of searching the world.
 */
#include "platform/render/SortingGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// Every group that exists: templates, objects not yet placed and ones being destroyed too.
std::vector<SortingGroup*>& Groups() {
    // Created on first use, so even a group built during static initialisation finds a list to
    // join.
    static std::vector<SortingGroup*> groups;
    return groups;
}

}  // namespace

SortingGroup::SortingGroup() { Groups().push_back(this); }

SortingGroup::~SortingGroup() {
    std::vector<SortingGroup*>& groups = Groups();
    // The last entry fills the gap, so nothing shifts but the order changes: removing A from A, B,
    // C leaves C, B.
    const auto it = std::find(groups.begin(), groups.end(), this);
    *it = groups.back();
    groups.pop_back();
}

void SortingGroup::Reflect(TypeBuilder<SortingGroup>& t) {
    t.Field("sortingLayerName", &SortingGroup::sortingLayerName).Field("sortingOrder", &SortingGroup::sortingOrder);
}

const std::vector<SortingGroup*>& SortingGroup::Existing() { return Groups(); }

void SortingGroup::InWorld(std::vector<SortingGroup*>& out) {
    // Cleared before the world check, so without a world the caller gets an empty list, not stale
    // pointers.
    out.clear();
    if (!World::Exists()) return;
    const World& world = World::Current();
    for (SortingGroup* group : Groups()) {
        const GameObject& object = group->GetGameObject();
        if (object.ActiveInHierarchy() && world.InRunningScene(object)) out.push_back(group);
    }
}

}  // namespace dh
