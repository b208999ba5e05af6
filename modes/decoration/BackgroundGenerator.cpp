/*
 * Thins out a tree of alternative furniture once at start, by switching everything on and then
 * destroying all but one random child at each level it walks down.
 */
#include "modes/decoration/BackgroundGenerator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace dh {

void BackgroundGenerator::Start() {
    furnituries.clear();
    for (Transform* t : GetGameObject().GetComponentsInChildren<Transform>(true)) {
        furnituries.emplace_back(t);
        t->GetGameObject().SetActive(true);
    }
    const int groups = GetTransform().ChildCount();
    for (int i = 0; i < groups; ++i) {
        Transform* group = GetTransform().GetChild(i);
        // A group with a single child ends the walk, so whatever lies below that child stays
        // untouched.
        while (group && group->ChildCount() >= 2) {
            const int keep = Random::Range(0, group->ChildCount());
            Transform* kept = group->GetChild(keep);
            for (int c = 0; c < group->ChildCount(); ++c)
                if (c != keep) Destroy(&group->GetChild(c)->GetGameObject());
            selected = kept;
            group = kept;
        }
    }
    furnituries.clear();
}

}  // namespace dh
