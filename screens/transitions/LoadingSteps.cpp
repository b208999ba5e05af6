/*
 * Picks the loading steps out of a mixed list of references, keeping the list's order.
 */
#include "screens/transitions/LoadingSteps.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace dh {

std::vector<IScreenLoadingGame*> LoadingSteps(const std::vector<Ref<Object>>& objects) {
    std::vector<IScreenLoadingGame*> steps;
    for (const Ref<Object>& object : objects) {
        // The object itself is tried first, then the game object of a component; two components of
        // one object can therefore yield the same step twice.
        if (auto* step = dynamic_cast<IScreenLoadingGame*>(object.Get())) steps.push_back(step);
        else if (auto* component = dynamic_cast<const Component*>(object.Get()))
            if (auto* own = component->GetGameObject().GetComponent<IScreenLoadingGame>()) steps.push_back(own);
    }
    return steps;
}

}  // namespace dh
