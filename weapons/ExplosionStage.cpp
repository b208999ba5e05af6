/*
 * Replays explosions from a static list of copies, keyed by the template's instance id. Play drops
 * entries whose copy is gone, finds or instantiates the one for its template, then moves, scales
 * and restarts it. With a single copy per template, a new blast of the same kind cuts short one
 * still playing.
 */
#include "weapons/ExplosionStage.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace dh {

std::vector<ExplosionStage::Stage> ExplosionStage::stages;

void ExplosionStage::Play(const GameObject& original, Vector2 at, float scale) {
    const int id = original.InstanceId();
    // A copy that went with its scene is made again.
    std::erase_if(stages, [](const Stage& s) { return !s.main; });
    auto stage = std::find_if(stages.begin(), stages.end(), [id](const Stage& s) { return s.original == id; });
    if (stage == stages.end()) {
        GameObject* made = Instantiate(original);
        Stage s;
        s.original = id;
        s.main = made->GetComponent<AnimatorSprite>();
        s.scale = made->GetTransform().LocalScale();
        for (AnimatorSprite* a : made->GetComponentsInChildren<AnimatorSprite>(true))
            if (a != s.main.Get()) s.parts.emplace_back(a);
        // Without a flip-book on its root the copy can't be replayed, so it is discarded and not
        // stored.
        if (!s.main) {
            Destroy(made);
            return;
        }
        stages.push_back(std::move(s));
        stage = stages.end() - 1;
    }
    AnimatorSprite& main = *stage->main;
    GameObject& explosion = main.GetGameObject();
    Transform& t = explosion.GetTransform();
    t.SetPosition({at.x, at.y, t.Position().z});
    // Scaling starts from the size saved at creation, so plays don't compound: 0.5 and then 2 ends
    // at twice the template's size.
    t.SetLocalScale(stage->scale * scale);
    explosion.SetActive(true);
    main.GotoAndPlay(1);
    for (const Ref<AnimatorSprite>& a : stage->parts) {
        if (!a) continue;
        a->GetGameObject().SetActive(true);
        a->SetEnabled(true);
        a->GotoAndPlay(1);
        a->GetTransform().SetLocalRotation(static_cast<float>(Random::Range(0, 360)));
    }
}

}  // namespace dh
