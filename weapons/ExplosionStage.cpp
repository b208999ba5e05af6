/*
 * Shows an explosion by replaying a kept copy instead of creating one per blast. Copies live in
 * per-world state and are found by the template's instance id: the first call clones the template
 * and caches its sprites and scale, later calls only move, rescale and restart that copy. With one
 * copy per template, a second blast of the same kind takes over the first, even if that is still
 * playing.
 */
#include "weapons/ExplosionStage.h"

#include <algorithm>
#include <vector>

#include "animation/AnimatorSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace dh {

namespace {

struct Stage {
    int original = 0;  // the template's instance id
    Ref<AnimatorSprite> main;
    std::vector<Ref<AnimatorSprite>> parts;
    Vector2 scale{1.0f, 1.0f};
};

// The copies made in this world.
struct ExplosionCopies {
    std::vector<Stage> stages;
};

}  // namespace

void ExplosionStage::Play(const GameObject& original, Vector2 at, float scale) {
    const int id = original.InstanceId();
    std::vector<Stage>& stages = WorldState<ExplosionCopies>().stages;
    // A copy that went with its scene is made again.
    std::erase_if(stages, [](const Stage& s) { return !s.main; });
    auto stage = std::find_if(stages.begin(), stages.end(), [id](const Stage& s) { return s.original == id; });
    if (stage == stages.end()) {
        GameObject* made = Instantiate(original);
        Stage s;
        s.original = id;
        s.main = made->GetComponent<AnimatorSprite>();
        // Read before the copy is rescaled, so replays don't compound: a template scale of 2
        // played twice at 1.5 gives 3 both times.
        s.scale = made->GetTransform().LocalScale();
        for (AnimatorSprite* a : made->GetComponentsInChildren<AnimatorSprite>(true))
            if (a != s.main.Get()) s.parts.emplace_back(a);
        if (!s.main) {
            Destroy(made);
            return;
        }
        stages.push_back(std::move(s));
        // push_back may move the array, so the iterator is taken anew.
        stage = stages.end() - 1;
    }
    AnimatorSprite& main = *stage->main;
    GameObject& explosion = main.GetGameObject();
    Transform& t = explosion.GetTransform();
    t.SetPosition({at.x, at.y, t.Position().z});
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
