/*
 * Works out how the groups on an object and above it combine, by a walk up the parents. Alpha
 * multiplies along the way, while the two flags hold only if each visited group has them set. With
 * no enabled group the object is opaque, usable and blocks raycasts.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

namespace {

// Visits the groups that apply to `object`, nearest first, until one ignores its parents
// or the visitor returns false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            // The group that ignores its parents still counts, as it is visited before its flag is
            // tested.
            if (!visit(*g) || g->ignoreParentGroups) return;
        }
}

}  // namespace

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.4 give 0.2.
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Returning false ends the walk, so no group further up can overwrite a refusal.
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace dh
