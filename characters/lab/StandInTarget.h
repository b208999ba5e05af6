#pragma once

#include "characters/IZombieTarget.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class SpriteRenderer;

// A post the zombies walk up to and strike in place of the player, for scenes that show
// the zombies alone. It counts strikes and scores, flashes when struck, and falls after
// `strikesToFall` strikes (0: never).
class StandInTarget : public Behaviour, public IZombieTarget {
public:
    static void Reflect(TypeBuilder<StandInTarget>& t);

    int strikesToFall = 0;
    int strikes = 0;
    int bites = 0;
    float scores = 0.0f;
    bool isDead = false;

    Transform& TargetTransform() const override { return GetTransform(); }
    bool IsDead() const override { return isDead; }
    void StrikeZombie() override;
    void ZombieBeginEath() override { ++bites; }
    float AddScoresHits(const GameObject& objectHit, float scaleScoresBullet, float maxScores, float scale) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float flash = 0.0f;
};

}  // namespace dh
