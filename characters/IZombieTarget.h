#pragma once

namespace dh {

class GameObject;
class Transform;

// The player as the zombies see him: where he stands, whether he lives, what a zombie's
// strike and bite do to him, and how a bullet contact on a zombie turns into his score.
// The player component implements it and registers itself in `ZombieTargets::player`.
class IZombieTarget {
public:
    virtual ~IZombieTarget() = default;

    // His node: zombies read his position and push him back along the floor.
    virtual Transform& TargetTransform() const = 0;
    virtual bool IsDead() const = 0;
    // A zombie's strike landed.
    virtual void StrikeZombie() = 0;
    // A zombie starts eating him (he is dead by then).
    virtual void ZombieBeginEath() = 0;
    // Scores a contact on the body part `objectHit` and returns what is left of the zombie's
    // score budget `maxScores`; `scale` is 0.5 on a corpse and 1 on a living zombie.
    virtual float AddScoresHits(const GameObject& objectHit, float scaleScoresBullet, float maxScores, float scale) = 0;
};

}  // namespace dh
